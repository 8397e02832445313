// Where the pen presses, and what a glyph that did not reach the board leaves behind: the button
// goes down only on the board's own client area, the history holds what reached the board, and a
// step that fails lets go of everything and never leaves the writer waiting.
#include <gtest/gtest.h>

#include <functional>

#include "app_fixture.h"

namespace zembrin {
namespace {

// The program beside a board that covers the screen, with another window beneath it that draws
// like a board, so that a stroke pressed into it shows.
struct Scene {
  Scene(const GlyphLibrary& lib, const std::string& folder, ScreenRect screen = {0, 0, 1600, 900})
      : desk(clock, screen), p(desk.PlatformWith(clock), lib, folder) {}

  // The program shown and the board in front: the board watch starts writing.
  void Start() {
    p.form1.Show();
    desk.ActivateWindow(board_id);
    clock.Advance(1000);
    ASSERT_TRUE(Started());
  }
  void Queue(const std::string& code) { p.form1.Queue.Append(code, "0"); }
  // Runs a millisecond at a time until `done` holds; false when `limit` ms pass first.
  bool RunUntil(const std::function<bool()>& done, int limit = 5000) {
    for (int t = 0; t < limit; ++t) {
      if (done()) return true;
      clock.Advance(1);
    }
    return done();
  }
  bool Started() const { return p.start_stop.Started(); }
  bool Playing() const { return p.players.Playing(); }
  std::vector<ScreenPoint> Presses() const {
    std::vector<ScreenPoint> at;
    for (const SimEvent& e : desk.Log()) {
      if (e.source == EventSource::Program && e.kind == EventKind::LeftDown)
        at.push_back({e.x, e.y});
    }
    return at;
  }
  ScreenRect MainWindow() const {
    const Form1& f = p.form1;
    return {f.Left() / kTwipsPerPixel, f.Top() / kTwipsPerPixel, f.Width() / kTwipsPerPixel,
            f.Height() / kTwipsPerPixel};
  }
  // The strokes the history says are on the board.
  std::size_t RecordedStrokes() const {
    std::size_t n = 0;
    for (int i = 0; i < p.g.History.HistIndex(); ++i) {
      n += p.g.History.Record(i).two_strokes == 1 ? 2u : 1u;
    }
    return n;
  }

  VirtualTimerHost clock;
  SimDesktop desk;
  RecordingBoard& other = desk.AddBoard("Editor", desk.Screen());
  const WindowId other_id = other.id;
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  const WindowId board_id = board.id;
  Program p;
};

using PenOnBoardTest = AppTest;

// 1, a glyph cut when another window comes in front, and 3 written once the board is back: Back
// for everything after the 1 leaves the 1, on the board and in the history.
TEST_F(PenOnBoardTest, BackAfterACutGlyphLeavesTheFirstDigit) {
  struct Case {
    const char* name;
    const char* glyph;
    std::size_t presses;  // of the glyph, before the cut
    int backs;            // the records after the 1
  } cases[] = {
      {"a 2 cut before its button went down: no record", "50", 0, 1},
      {"an x cut in its first stroke: one stroke", "88", 1, 2},
      {"an x cut in its second stroke: two strokes", "88", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    s.desk.UserMove(300, 400);
    s.Queue("49");
    s.Queue(c.glyph);
    s.Queue("51");
    ASSERT_TRUE(s.RunUntil([&] { return s.p.form1.Queue.List1().ListIndex() == 1; }));
    const std::vector<Stroke> one = s.board.strokes;
    ASSERT_EQ(one.size(), 1u);
    ASSERT_TRUE(s.RunUntil([&] { return s.Presses().size() == 1 + c.presses; }));
    s.clock.Advance(c.presses > 0 ? 20 : 0);
    s.desk.ActivateWindow(s.other_id);
    s.clock.Advance(3000);
    ASSERT_FALSE(s.Started());
    s.desk.ActivateWindow(s.board_id);
    s.clock.Advance(4000);
    ASSERT_EQ(s.p.form1.Queue.List1().ListIndex(), 2);  // the 3 is written
    EXPECT_EQ(s.RecordedStrokes(), s.board.strokes.size());
    for (int i = 0; i < c.backs; ++i) s.Queue("8");
    s.clock.Advance(2000);
    EXPECT_EQ(s.board.strokes.size(), 1u);
    EXPECT_EQ(s.board.strokes.front().points, one.front().points);
    EXPECT_EQ(s.p.g.History.HistIndex(), 1);
    EXPECT_EQ(s.p.g.History.Record(0).key, "49");
    EXPECT_TRUE(s.other.strokes.empty());
  }
}

// A line of digits from the left runs past the board's free part onto the main window: the
// digits there pass in the air, and Back takes away exactly what the board shows.
TEST_F(PenOnBoardTest, ALineRunningIntoTheMainWindowPressesNothingThere) {
  Scene s(lib, folder.string());
  s.Start();
  s.desk.UserMove(1100, 405);
  for (int i = 0; i < 25; ++i) s.Queue("49");
  s.clock.Advance(25 * 400);
  const ScreenRect main = s.MainWindow();
  ASSERT_GE(s.desk.Cursor().x, main.left);  // the pen went past the main window's left edge
  ASSERT_FALSE(s.Presses().empty());
  for (const ScreenPoint& at : s.Presses()) {
    EXPECT_FALSE(main.Contains(at.x, at.y)) << at.x << "," << at.y;
  }
  EXPECT_FALSE(s.board.strokes.empty());
  EXPECT_EQ(s.RecordedStrokes(), s.board.strokes.size());
  const int records = s.p.g.History.HistIndex();
  for (int i = 0; i < records; ++i) s.Queue("8");
  s.clock.Advance(500 * records);
  EXPECT_TRUE(s.board.strokes.empty());
  EXPECT_EQ(s.p.g.History.HistIndex(), 0);
}

// A replayed point where the board's own client area is not under the cursor: the glyph passes
// in the air, leaves no record, and writing goes on.
TEST_F(PenOnBoardTest, AReplayedPointOffTheBoardsClientAreaPressesNothing) {
  enum Place { kMainWindow, kTitleBar, kOffScreen, kPopup, kRaisedWithoutFocus };
  struct Case {
    const char* name;
    Place place;
  } cases[] = {
      {"on the main window", kMainWindow},
      {"on the board's title bar", kTitleBar},
      {"off the screen, kept at its corner on the title bar", kOffScreen},
      {"under an override-redirect pop-up", kPopup},
      {"on a window raised over the board without the focus", kRaisedWithoutFocus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    ScreenPoint at{400, 300};
    switch (c.place) {
      case kMainWindow:
        at = {s.MainWindow().left + 20, 405};
        break;
      case kTitleBar:
        s.desk.SetTitleBar(s.board_id, 30);
        at = {1583, 9};
        break;
      case kOffScreen:
        s.desk.SetTitleBar(s.board_id, 30);
        at = {-32768, -32768};
        break;
      case kPopup:
        s.desk.AddPopup({300, 200, 200, 200});
        break;
      case kRaisedWithoutFocus:
        s.desk.RaiseWindow(s.other_id);
        break;
    }
    s.p.form1.Text2.SetText("49|" + std::to_string(at.x) + "|" + std::to_string(at.y) + "|0|0\r\n");
    s.p.replay.StapkaNapred();
    s.p.form1.StoredIndex = 0;
    s.Queue("113");  // F2
    s.clock.Advance(1000);
    EXPECT_EQ(s.p.form1.Queue.List1().ListIndex(), 1);  // the replayed item was taken
    EXPECT_TRUE(s.Presses().empty());
    EXPECT_TRUE(s.board.strokes.empty());
    EXPECT_TRUE(s.other.strokes.empty());
    EXPECT_EQ(s.p.g.History.HistIndex(), 0);
    EXPECT_EQ(s.p.form1.WriterBusy, 0);
    EXPECT_TRUE(s.Started());
  }
}

// The click that gives the board back lands on the board only.
TEST_F(PenOnBoardTest, TheBoardClickerClicksOnlyOnTheBoard) {
  struct Case {
    const char* name;
    bool on_main;
  } cases[] = {{"the pen on the main window", true}, {"the pen on the board", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    s.p.g.CurX = static_cast<std::int16_t>(c.on_main ? s.MainWindow().left + 20 : 400);
    s.p.g.CurY = 405;
    s.p.board_return.ReturnToBoard();
    s.clock.Advance(1500);
    EXPECT_EQ(s.Presses().size(), c.on_main ? 0u : 1u);
  }
}

// A step that fails lets go at once of what the program holds down, writing stops with the queue
// kept, and once it starts again the next item is written.
TEST_F(PenOnBoardTest, AFailedStepLetsGoAndTheWriterGoesOn) {
  enum Step { kPlayer, kFinisher, kBoardClicker, kNewLine };
  struct Case {
    const char* name;
    Step step;
    ScreenRect screen;
  } cases[] = {
      {"a player's step past the 16-bit pen", kPlayer, {0, 0, 32767, 1000}},
      {"the finisher's step back onto the line", kFinisher, {0, 0, 1600, 32767}},
      {"the board clicker's hot keys", kBoardClicker, {0, 0, 1600, 900}},
      {"a new line past the 16-bit pen", kNewLine, {0, 0, 1600, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string(), c.screen);
    s.Start();
    const auto down = [&] { return s.desk.IsDown(vk::kLButton); };
    switch (c.step) {
      case kPlayer: {
        // The 1 from x 32760: its fifth step would take the pen past 32767.
        s.desk.UserMove(32760, 900);
        s.Queue("49");
        ASSERT_TRUE(s.RunUntil(down));
        const std::int64_t pressed = s.clock.Now();
        EXPECT_TRUE(s.RunUntil([&] { return !down(); }, 1000));
        EXPECT_LE(s.clock.Now() - pressed, 101);
        break;
      }
      case kFinisher: {
        // Shift holds a small 1 in exponent position with its button down; the cursor is moved
        // to the foot of the screen and Left Ctrl starts the finisher, which cannot bring the
        // pen 13 pixels down from there.
        s.desk.UserMove(800, 400);
        s.Queue("27");
        s.Queue("49");
        ASSERT_TRUE(s.RunUntil(down));
        s.desk.UserKeyDown(vk::kLShift);
        s.clock.Advance(40);
        s.desk.UserMove(800, 32760);
        s.p.finisher.Finish();
        s.clock.Advance(20);
        EXPECT_FALSE(down());
        s.desk.UserKeyUp(vk::kLShift);
        break;
      }
      case kBoardClicker:
        s.p.board_return.ReturnToBoard();
        s.desk.FailProgramKeyDown(vk::kLShift);  // with Left Ctrl already down
        s.clock.Advance(1000);
        EXPECT_FALSE(s.desk.IsDown(vk::kLControl));
        EXPECT_FALSE(s.desk.IsDown(vk::kLShift));
        break;
      case kNewLine:
        s.desk.UserMove(800, 32745);
        s.Queue("13");
        s.clock.Advance(100);
        break;
    }
    EXPECT_FALSE(down());
    EXPECT_FALSE(s.Playing());
    // Writing goes on: the next item is written on the board.
    s.clock.Advance(1500);
    ASSERT_TRUE(s.Started());
    const std::size_t strokes = s.board.strokes.size();
    s.desk.UserMove(400, 500);
    s.Queue("49");
    s.clock.Advance(1000);
    EXPECT_EQ(s.board.strokes.size(), strokes + 1);
    EXPECT_EQ(s.p.form1.WriterBusy, 0);
    EXPECT_FALSE(down());
  }
}

}  // namespace
}  // namespace zembrin
