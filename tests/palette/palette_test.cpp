/*
 * Drives the palette in the whole program on a simulated desktop, from the button grid to the
 * items that clicks put in the queue. A click queues nothing at once: the confirmer's tick comes
 * 500 ms later, so the tests advance the host clock and check what has happened by then. Outcomes
 * are read from the queue's two lists, the pen position and palette code in the shared state, and
 * Picture2. The click tests need the writing started on a board first; the edge table calls the
 * confirmer directly.
 */
#include <gtest/gtest.h>

#include <variant>

#include "palette_fixture.h"
#include "shared/item_codes.h"
#include "shared/palette_pictures.h"

namespace zembrin {
namespace {

TEST_F(PaletteTest, ButtonsStandOnTheGridWithTheirOwnDrawnPictures) {
  PaletteControls& c = p.form1.Palette;
  // Sets drop duplicates, so two buttons with one picture or one place would leave fewer than 46
  // entries at the end.
  std::set<std::string> keys;
  std::set<std::pair<int, int>> places;
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    const PaletteEntry& e = kPaletteEntries[i];
    SCOPED_TRACE(e.name);
    const Button& b = c.buttons[i];
    EXPECT_EQ(b.Width, 495);
    EXPECT_EQ(b.Height, 495);
    // Columns start at 240 and repeat every 600 twips: 240, 840, 1440. A 495 wide button leaves
    // 105 twips free before the next.
    EXPECT_EQ((b.Left - 240) % 600, 0);
    EXPECT_EQ((b.Top - 1200) % 600, 0);
    places.insert({b.Left, b.Top});
    EXPECT_EQ(b.picture->key, Key(e.code));
    EXPECT_EQ(b.picture->width, e.width);
    EXPECT_EQ(b.picture->height, e.height);
    // Something is drawn, and not everything.
    const auto black = std::count(b.picture->pixels.begin(), b.picture->pixels.end(), 0xFF000000u);
    EXPECT_GT(black, 10);
    // For a 25 by 32 picture the bound is 400, so at most 399 pixels may be black.
    EXPECT_LT(black, e.width * e.height / 2);
    keys.insert(b.picture->key);
  }
  EXPECT_EQ(keys.size(), 46u);
  EXPECT_EQ(places.size(), 46u);
  // The main window shows them.
  int shown = 0;
  for (const ControlEntry& entry : p.form1.Controls()) {
    const auto* button = std::get_if<Button*>(&entry.control);
    if (entry.name.rfind("Command", 0) == 0 && button != nullptr) {
      // Compares addresses, not contents: the window must list the palette's own button objects.
      for (const Button& b : c.buttons) shown += *button == &b ? 1 : 0;
    }
  }
  EXPECT_EQ(shown, 46);
  // The composites differ from their parts.
  EXPECT_NE(PalettePicture(lib, 1057, 25, 32).pixels, PalettePicture(lib, 1050, 25, 32).pixels);
  // Both pictures are made at the same size, so only what is drawn can make them differ.
  EXPECT_NE(PalettePicture(lib, 1058, 33, 39).pixels, PalettePicture(lib, 1032, 33, 39).pixels);
}

TEST_F(PaletteTest, TwoClicksBeforeTheConfirmerQueueOnlyTheSecond) {
  StartOnBoard();
  // Starting the program may already have queued items; only those added after this count are
  // compared.
  const int before = p.form1.Queue.List1().ListCount();
  // Moves the cursor off the pen first, so the check after the click shows that the click brought
  // it back.
  desk.UserMove(100, 900);
  ButtonOf(1001).Click();
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{p.g.CurX, p.g.CurY}));
  host.Advance(200);
  ButtonOf(1013).Click();
  EXPECT_EQ(p.form1.Picture2.picture->key, Key(1013));
  // 200 + 300 ms: the second click did not restart the wait, it only replaced the code waiting for
  // the tick.
  host.Advance(300);
  // The first tick is 500 ms after the first click: the cursor rests on the pen.
  EXPECT_EQ(QueueFrom(before), "1013/0");
  EXPECT_FALSE(p.form1.Timer6.Enabled());
  host.Advance(5000);
  EXPECT_EQ(QueueFrom(before), "1013/0");
  EXPECT_EQ(p.form1.F8Key, "1013");
  EXPECT_EQ(p.form1.Palette.Image4.picture->key, Key(1013));
  EXPECT_TRUE(p.form1.Palette.Image4.visible);
  EXPECT_FALSE(p.form1.Palette.Label7.Visible);
}

TEST_F(PaletteTest, HelpThenASymbolQueuesTheSymbolAndClicksNothing) {
  StartOnBoard();
  const int before = p.form1.Queue.List1().ListCount();
  p.form1.Command10.Click();
  EXPECT_EQ(p.g.PaletteCode, BoardClickCode);
  // Replaces the code that the help button left waiting, before any tick could act on it.
  ButtonOf(1026).Click();
  desk.ClearLog();
  host.Advance(500);
  EXPECT_EQ(QueueFrom(before), "1026/0");
  EXPECT_FALSE(p.form1.Timer19.Enabled());
  host.Advance(1000);
  // No layout hot keys: the board clicker never ran.
  EXPECT_EQ(desk.Transcript().find("K+162"), std::string::npos);
}

TEST_F(PaletteTest, TheConfirmerGivesUpOrMovesThePenAtTheEdges) {
  enum Outcome { kConfirmed, kAbandoned, kToLineStart };
  struct Case {
    int x, y;
    bool queue_empty;
    Outcome outcome;
  } cases[] = {
      {49, 500, false, kAbandoned},
      {50, 500, false, kConfirmed},
      {600, 149, false, kAbandoned},
      {600, 150, false, kConfirmed},
      {600, 1030, false, kConfirmed},
      {600, 1031, false, kAbandoned},
      {600, 1129, false, kAbandoned},
      {1919, 500, false, kConfirmed},
      {49, 500, true, kToLineStart},
      {600, 1100, true, kToLineStart},
      // A pen the cursor cannot reach is given up, queue or not.
      {1920, 500, false, kAbandoned},
      {600, 1130, false, kAbandoned},
      {2500, 500, true, kAbandoned},
  };
  StartProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    p.form1.Queue.Clear();
    if (!c.queue_empty) {
      // An item already taken: the dispatcher has nothing to do.
      p.form1.Queue.Append("65", "0");
      p.form1.Queue.SetPosition(0);
    }
    const int count = p.form1.Queue.List1().ListCount();
    // Clearing the lists does not reset this count, so it runs on from case to case and is
    // compared relative to its value here.
    const long long queue_count = p.form1.Queue.QueueCount();
    p.g.CurX = static_cast<std::int16_t>(c.x);
    p.g.CurY = static_cast<std::int16_t>(c.y);
    // The desktop clamps the cursor to the screen. For a pen at x 2500 the cursor stops at the
    // last column, so pen and cursor differ.
    desk.SetCursorPos(c.x, c.y);
    p.palette_confirmer.Confirm(1013);
    host.Advance(500);
    switch (c.outcome) {
      case kConfirmed:
        EXPECT_EQ(p.form1.Queue.List1().ListCount(), count + 1);
        EXPECT_EQ(p.form1.Queue.QueueCount(), queue_count + 1);
        break;
      case kAbandoned:
        EXPECT_EQ(p.form1.Queue.List1().ListCount(), count);
        EXPECT_EQ(p.form1.Queue.QueueCount(), queue_count);
        EXPECT_FALSE(p.form1.Timer6.Enabled());
        EXPECT_EQ(p.form1.WriterBusy, 0);
        // Giving up frees the writer and stops the timer, but the chosen code stays noted.
        EXPECT_EQ(p.g.PaletteCode, 1013);
        break;
      case kToLineStart:
        EXPECT_EQ(p.g.CurX, 640);
        EXPECT_EQ(p.g.CurY, 432);
        EXPECT_EQ(desk.Cursor(), (ScreenPoint{640, 432}));
        EXPECT_TRUE(p.form1.Timer6.Enabled());
        EXPECT_EQ(p.form1.WriterBusy, 1);
        // The first tick only moved the pen and left the timer running; this second one queues the
        // code from the new place.
        host.Advance(500);
        EXPECT_EQ(p.form1.Queue.List1().ListCount(), 1);
        EXPECT_EQ(p.form1.Queue.List1().List(0), "1013");
        break;
    }
    // All cases share one running program, so timers and the busy mark are put back to keep one
    // case from acting in the next.
    p.form1.Timer6.SetEnabled(false);
    p.form1.Timer17.SetEnabled(false);
    p.form1.WriterBusy = 0;
  }
}

TEST_F(PaletteTest, SmeniKartinkaFindsAButtonsPictureByItsCode) {
  struct Case {
    const char* code;
    const char* key;  // nullptr: Picture2 stays as it was
  } cases[] = {{"1057", "palette:1057"}, {"1050", "palette:1050"},
               {"1013", "palette:1013"}, {"1058", "palette:1058"},
               {"13", nullptr},          {"1054", nullptr},
               {"abc", nullptr},         {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh marker picture for each case tells a lookup that found nothing from one that set a
    // picture.
    p.form1.Picture2.picture = Picture{"before", 0, 0, {}};
    p.palette->SmeniKartinka(c.code);
    EXPECT_EQ(p.form1.Picture2.picture->key, c.key ? c.key : "before");
  }
}

}  // namespace
}  // namespace zembrin
