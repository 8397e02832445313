// Where the pen presses, and what a glyph that did not reach the board leaves behind: the button
// goes down only on the board's own client area, the history holds what reached the board (a
// glyph of which nothing did is recorded as not drawn, and Back sends no Ctrl+Z for it), and a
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
  void Queue(const std::string& code, const std::string& case_flag = "0") {
    p.form1.Queue.Append(code, case_flag);
  }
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
  // The strokes the history says are on the board, for a history of glyphs.
  std::size_t RecordedStrokes() const {
    std::size_t n = 0;
    for (int i = 0; i < p.g.History.HistIndex(); ++i) {
      const HistoryRecord& r = p.g.History.Record(i);
      if (r.drawn) n += r.two_strokes == 1 ? 2u : 1u;
    }
    return n;
  }
  // The Ctrl+Z the program has sent.
  int CtrlZs() const {
    int n = 0;
    for (const SimEvent& e : desk.Log()) {
      if (e.source == EventSource::Program && e.kind == EventKind::KeyDown && e.vk == vk::kZ) ++n;
    }
    return n;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < p.g.History.HistIndex(); ++i) keys.push_back(p.g.History.Record(i).key);
    return keys;
  }
  const HistoryRecord& LastRecord() const {
    return p.g.History.Record(p.g.History.HistIndex() - 1);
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
      {"a 2 cut before its button went down: recorded as not drawn", "50", 0, 2},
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
// in the air, is recorded as not drawn, and writing goes on.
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
    ASSERT_EQ(s.p.g.History.HistIndex(), 1);
    EXPECT_EQ(s.LastRecord().key, "49");
    EXPECT_FALSE(s.LastRecord().drawn);
    EXPECT_EQ(s.p.form1.WriterBusy, 0);
    EXPECT_TRUE(s.Started());
  }
}

// "1 2" on the board; the user clicks the main window's title bar and types a 7 with the pointer
// left there, so the 7 passes in the air; an 8 follows on the board. Two Backs take away the 8
// and the 7, with one Ctrl+Z in all: the 2 stays on the board, and the pen goes back to where the
// 7 began, as Back puts it at the start of what it removes.
TEST_F(PenOnBoardTest, BackOverAGlyphHeldBackOnTheMainWindowsTitleBarKeepsTheGlyphBeforeIt) {
  Scene s(lib, folder.string());
  s.desk.SetFormFrame({4, 4, 22, 4});  // a title bar of 22 pixels over the main window
  s.Start();
  s.desk.UserMove(300, 400);
  for (const char* code : {"49", "32", "50"}) s.Queue(code);
  s.clock.Advance(2000);
  const std::vector<Stroke> one_two = s.board.strokes;
  ASSERT_EQ(one_two.size(), 2u);

  const ScreenRect main = s.MainWindow();
  const ScreenPoint title{main.left + 30, main.top + 20};
  s.desk.UserMove(title.x, title.y);
  s.desk.ActivateWindow(s.p.form1.Handle());  // the click on the title bar gives it the focus
  s.Queue("55");
  s.clock.Advance(2000);
  ASSERT_EQ(s.Keys(), (std::vector<std::string>{"49", "32", "50", "55"}));
  EXPECT_EQ(s.Presses().size(), 2u);
  EXPECT_FALSE(s.LastRecord().drawn);

  s.desk.UserMove(600, 400);
  s.Queue("56");
  s.clock.Advance(2000);
  ASSERT_EQ(s.board.strokes.size(), 3u);
  // The board in front again, where Back's Ctrl+Z reaches it.
  s.desk.ActivateWindow(s.board_id);
  s.Queue("8");
  s.Queue("8");
  s.clock.Advance(3000);
  EXPECT_EQ(s.CtrlZs(), 1);
  ASSERT_EQ(s.board.strokes.size(), 2u);
  EXPECT_EQ(s.board.strokes[0].points, one_two[0].points);
  EXPECT_EQ(s.board.strokes[1].points, one_two[1].points);
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"49", "32", "50"}));
  EXPECT_EQ(s.desk.Cursor().x, title.x);
  EXPECT_EQ(s.desk.Cursor().y, title.y);
  EXPECT_EQ(s.p.g.CurX, title.x);
  EXPECT_EQ(s.p.g.CurY, title.y);
}

// A 2 between a 1 and a 3, with something other than the board's client area under the pen when
// its button would go down: the 2 is recorded as not drawn, and two Backs take away the 3 and the
// 2 with one Ctrl+Z, leaving the 1.
TEST_F(PenOnBoardTest, AGlyphHeldBackByAnythingOverTheBoardIsRecordedAsNotDrawn) {
  enum Cause { kMainWindow, kTitleBar, kRaisedWindow, kPopup, kPointerGrab };
  struct Case {
    const char* name;
    Cause cause;
  } cases[] = {
      {"the program's main window under the pen", kMainWindow},
      {"the board's own title bar under the pen", kTitleBar},
      {"another window raised over the board without the focus", kRaisedWindow},
      {"an override-redirect pop-up over the board", kPopup},
      {"another program holding the pointer grabbed", kPointerGrab},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    s.desk.UserMove(300, 400);
    s.Queue("49");
    s.clock.Advance(1000);
    const std::vector<Stroke> one = s.board.strokes;
    ASSERT_EQ(one.size(), 1u);

    ScreenPoint at{400, 400};
    WindowId popup = 0;
    switch (c.cause) {
      case kMainWindow:
        at = {s.MainWindow().left + 40, 400};
        break;
      case kTitleBar:
        s.desk.SetTitleBar(s.board_id, 30);
        at = {400, 25};  // the 2 begins 10 pixels higher
        break;
      case kRaisedWindow:
        s.desk.RaiseWindow(s.other_id);
        break;
      case kPopup:
        popup = s.desk.AddPopup({350, 300, 200, 200});
        break;
      case kPointerGrab:
        s.desk.GrabPointerByAnother(true);
        break;
    }
    s.desk.UserMove(at.x, at.y);
    s.Queue("50");
    s.clock.Advance(1000);
    ASSERT_EQ(s.Keys(), (std::vector<std::string>{"49", "50"}));
    EXPECT_FALSE(s.LastRecord().drawn);
    EXPECT_EQ(s.Presses().size(), 1u);
    EXPECT_TRUE(s.other.strokes.empty());

    s.desk.SetTitleBar(s.board_id, 0);
    s.desk.RaiseWindow(s.board_id);
    s.desk.RemovePopup(popup);
    s.desk.GrabPointerByAnother(false);
    s.desk.UserMove(600, 500);
    s.Queue("51");
    s.clock.Advance(1000);
    ASSERT_EQ(s.board.strokes.size(), 2u);
    EXPECT_EQ(s.RecordedStrokes(), 2u);

    s.Queue("8");
    s.Queue("8");
    s.clock.Advance(2000);
    EXPECT_EQ(s.CtrlZs(), 1);
    ASSERT_EQ(s.board.strokes.size(), 1u);
    EXPECT_EQ(s.board.strokes[0].points, one[0].points);
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"49"}));
    EXPECT_EQ(s.desk.Cursor().x, at.x);  // where the 2 began
    EXPECT_EQ(s.desk.Cursor().y, at.y);
  }
}

// A two-stroke glyph after a 1, with another program's menu holding the pointer over one of its
// presses or both: each stroke counts on its own. The record keeps the strokes that reached the
// board, and Back sends a Ctrl+Z for each of them alone (none for a glyph of which none did),
// leaving the 1 and putting the pen back where the glyph began.
TEST_F(PenOnBoardTest, EachStrokeOfATwoStrokeGlyphIsRecordedAsItReachedTheBoard) {
  struct Case {
    const char* name;
    const char* code;
    const char* case_flag;
    int second_press;  // the step whose tick presses the second stroke
    bool first_held;
    bool second_held;
  } cases[] = {
      {"a plus sign, its second stroke held back", "107", "0", 6, false, true},
      {"a plus sign, its first stroke held back", "107", "0", 6, true, false},
      {"a plus sign, both held back", "107", "0", 6, true, true},
      {"a capital A, its second stroke held back", "65", "1", 10, false, true},
      {"a capital A, its first stroke held back", "65", "1", 10, true, false},
      {"a capital A, both held back", "65", "1", 10, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    s.Start();
    s.desk.UserMove(300, 400);
    s.Queue("49");
    s.clock.Advance(1000);
    const std::vector<Stroke> one = s.board.strokes;
    ASSERT_EQ(one.size(), 1u);

    const ScreenPoint start = s.desk.Cursor();
    s.desk.GrabPointerByAnother(c.first_held);
    s.Queue(c.code, c.case_flag);
    ASSERT_TRUE(s.RunUntil([&] { return s.Playing(); }));
    ASSERT_TRUE(s.RunUntil([&] { return s.p.form1.StrokeStep >= c.second_press; }));
    s.desk.GrabPointerByAnother(c.second_held);
    ASSERT_TRUE(s.RunUntil([&] { return !s.Playing(); }));
    s.desk.GrabPointerByAnother(false);
    s.clock.Advance(100);

    const int pressed = (c.first_held ? 0 : 1) + (c.second_held ? 0 : 1);
    EXPECT_EQ(s.Presses().size(), 1u + static_cast<std::size_t>(pressed));
    ASSERT_EQ(s.board.strokes.size(), 1u + static_cast<std::size_t>(pressed));
    ASSERT_EQ(s.p.g.History.HistIndex(), 2);
    EXPECT_EQ(s.LastRecord().drawn, pressed > 0);
    if (pressed > 0) {
      EXPECT_EQ(s.LastRecord().two_strokes, pressed == 2 ? 1 : 0);
    }

    s.Queue("8");
    s.clock.Advance(1000);
    EXPECT_EQ(s.CtrlZs(), pressed);
    ASSERT_EQ(s.board.strokes.size(), 1u);
    EXPECT_EQ(s.board.strokes[0].points, one[0].points);
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"49"}));
    EXPECT_EQ(s.desk.Cursor().x, start.x);
    EXPECT_EQ(s.desk.Cursor().y, start.y);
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
