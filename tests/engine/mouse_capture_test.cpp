// The left button on the board: clicks and double clicks, hand-drawn strokes, and the watch that
// keeps both away from the program's own windows.
#include <gtest/gtest.h>

#include "capture_fixture.h"

namespace zembrin {
namespace {

constexpr int kX = 88;
constexpr int kEscape = 27;

using MouseCaptureTest = CaptureTest;

// The user's left button: presses and releases at the given times, the cursor at `at`.
struct Click {
  std::int64_t down, up;
};

TEST_F(MouseCaptureTest, ADoubleClickSetsThePenAndTheLineStartAndQueuesTheAlphabetTwice) {
  struct Case {
    int alphabet;
    const char* code;
  } cases[] = {{1, "5000/0"}, {0, "6000/0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Rig r(lib);
    Program& q = r.program;
    q.form1.AlphabetMode = c.alphabet;
    Start(q);
    r.At(900, [&] { r.desk.UserMove(800, 300); });
    for (const Click& k : {Click{1000, 1080}, Click{1180, 1260}}) {
      r.At(k.down, [&] { r.desk.UserLeftDown(); });
      r.At(k.up, [&] { r.desk.UserLeftUp(); });
    }
    r.clock.AdvanceTo(1400);
    // The second press and, inside the same click window, the second release both act.
    EXPECT_EQ(QueueOf(q), (std::vector<std::string>{c.code, c.code}));
    EXPECT_EQ(q.form1.LineStartX, 800);
    EXPECT_EQ(q.form1.LineStartY, 300);
    EXPECT_EQ((ScreenPoint{q.g.CurX, q.g.CurY}), (ScreenPoint{800, 300}));
    r.clock.AdvanceTo(2000);
    EXPECT_EQ(q.form1.AlphabetMode, c.alphabet);
    EXPECT_EQ(q.g.History.HistIndex(), 2);
    EXPECT_EQ(q.g.History.Record(0).x, 800);
    EXPECT_EQ(q.g.History.Record(0).y, 300);
  }
}

TEST_F(MouseCaptureTest, ClicksThatDoNotFallIntoOneWindowAreNoDoubleClick) {
  struct Case {
    const char* name;
    std::vector<Click> clicks;
    std::size_t items;
  } cases[] = {
      {"a single click", {{1000, 1080}}, 0},
      {"a press held longer than the window", {{1000, 1700}, {1780, 1860}}, 0},
      {"the second press after the window closed", {{1000, 1080}, {1610, 1700}}, 0},
      {"a press and release between two samples", {{1000, 1080}, {1110, 1140}}, 0},
      {"a triple click", {{1000, 1060}, {1110, 1160}, {1210, 1260}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(lib);
    Start(r.program);
    r.program.writer = nullptr;
    for (const Click& k : c.clicks) {
      r.At(k.down, [&] { r.desk.UserLeftDown(); });
      r.At(k.up, [&] { r.desk.UserLeftUp(); });
    }
    r.clock.AdvanceTo(3000);
    EXPECT_EQ(QueueOf(r.program).size(), c.items);
  }
}

TEST_F(MouseCaptureTest, AClickPlacesAShownPressedKeyDisplayAtThePen) {
  StartWriting();
  p.form3.Show();
  p.form3.SetLabel7Caption("");
  const int label_right = p.form3.Label7.Left + p.form3.Label7.Width;
  MoveTo(600, 350, 900);
  host.At(1000, [&] { desk.UserLeftDown(); });
  host.At(1080, [&] { desk.UserLeftUp(); });
  host.AdvanceTo(1150);
  EXPECT_EQ(p.form3.Left(), 600 * 15);
  EXPECT_EQ(p.form3.Top(), 350 * 15 + 800);
  EXPECT_EQ(p.form3.Width(), label_right + 100);
  EXPECT_EQ(p.form3.Label7.Caption, "");
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
  host.At(1160, [&] { desk.UserLeftDown(); });
  host.At(1240, [&] { desk.UserLeftUp(); });
  // The note stands until the dispatcher shows the queued item.
  while (p.form1.Queue.List1().ListCount() == 0 && host.Now() < 1300) host.Advance(1);
  EXPECT_EQ(p.form3.Label7.Caption, "double mouse click => New value by X");
}

TEST_F(MouseCaptureTest, AHandStrokeLongerThanTenPixelsEntersTheHistoryAtItsRelease) {
  struct Case {
    int dx, dy;
    bool recorded;
  } cases[] = {{0, 0, false},   {10, 10, false}, {-10, 10, false}, {11, 0, true},
               {0, -11, true}, {-11, 3, true},  {5, 40, true}};
  StartWriting();
  std::int64_t t = 1000;
  int records = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    const ScreenPoint from{600, 500};
    const ScreenPoint to{600 + c.dx, 500 + c.dy};
    host.At(t, [&] { desk.UserMove(from.x, from.y); });
    host.At(t + 10, [&] { desk.UserLeftDown(); });
    host.At(t + 70, [&] { desk.UserMove(to.x, to.y); });
    host.At(t + 130, [&] { desk.UserLeftUp(); });
    t += 1000;  // apart, so that no two clicks make a double click
    host.AdvanceTo(t);
    if (c.recorded) ++records;
    ASSERT_EQ(p.g.History.HistIndex(), records);
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), to);  // the pen follows the user's clicks
    if (!c.recorded) continue;
    const int last = records - 1;
    EXPECT_EQ(p.g.History.Record(last).key, "1");
    EXPECT_EQ((ScreenPoint{p.g.History.Record(last).x, p.g.History.Record(last).y}), to);
  }
}

// Back treats a hand-drawn stroke like a one-stroke symbol on the line, whatever the history
// entry it lands in held before: one Ctrl+Z, and no writing level restored.
TEST_F(MouseCaptureTest, BackTakesOneHandStrokeOffTheBoardWhateverItsEntryHeldBefore) {
  StartWriting();
  // A small two-stroke x in exponent position, then taken back: its entries keep level 1 and
  // the two-stroke mark.
  Type({kEscape, kX}, 100, 300);
  Tap(vk::kBack, 1200);
  host.AdvanceTo(2700);
  ASSERT_EQ(p.g.History.HistIndex(), 0);
  ASSERT_EQ(board.strokes.size(), 0u);
  ASSERT_EQ(p.g.History.Record(1).two_strokes, 1);
  ASSERT_EQ(p.g.History.Record(1).mode, 1);
  // Two strokes drawn by hand land in those entries.
  for (std::int64_t at : {3000, 4000}) {
    const int y = at == 3000 ? 500 : 600;
    host.At(at, [&, y] { desk.UserMove(600, y); });
    host.At(at + 10, [&] { desk.UserLeftDown(); });
    host.At(at + 70, [&, y] { desk.UserMove(640, y); });
    host.At(at + 130, [&, y] { desk.UserLeftUp(); });
  }
  host.AdvanceTo(5000);
  ASSERT_EQ(p.g.History.HistIndex(), 2);
  ASSERT_EQ(board.strokes.size(), 2u);
  EXPECT_EQ(p.g.History.Record(1).case_flag, "0");
  EXPECT_EQ(p.g.History.Record(1).mode, 0);
  EXPECT_EQ(p.g.History.Record(1).two_strokes, 0);
  desk.ClearLog();
  Tap(vk::kBack, 5000);
  host.AdvanceTo(6500);
  EXPECT_EQ(ProgramKeys(), "K+162 K+90 K-90 K-162");
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points.front(), (ScreenPoint{600, 500}));
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{640, 600}));
}

TEST_F(MouseCaptureTest, PressesOverTheMainWindowOrAShownLimitsDialogAreNotFollowed) {
  // The main window spans x 2800..2950 and y -900..-400 in pixels (see the fixture).
  p.form4.SetLeft(1000 * 15);
  p.form4.SetTop(100 * 15);
  p.form4.SetWidth(200 * 15);
  p.form4.SetHeight(100 * 15);
  struct Case {
    const char* name;
    ScreenPoint cursor;
    bool dialog_shown;
    int over;
  } cases[] = {
      {"inside the main window", {2801, -899}, false, 1},
      {"on its left edge", {2800, -600}, false, 0},
      {"on its top edge", {2850, -900}, false, 0},
      {"on its right edge", {2950, -600}, false, 0},
      {"inside a shown dialog", {1100, 150}, true, 1},
      {"inside a hidden dialog", {1100, 150}, false, 0},
      {"on the board", {600, 500}, true, 0},
  };
  StartWriting();
  std::int64_t t = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dialog_shown) {
      p.form4.Show();
    } else {
      p.form4.Hide();
    }
    p.g.CurX = 10;
    p.g.CurY = 10;
    desk.UserMove(c.cursor.x, c.cursor.y);
    host.At(t + 100, [&] { desk.UserLeftDown(); });
    host.At(t + 300, [&] { desk.UserLeftUp(); });
    t += 1000;
    host.AdvanceTo(t);
    EXPECT_EQ(p.g.MouseOverOwnForm, c.over);
    // Over the program's windows the pen does not follow the click.
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (c.over ? ScreenPoint{10, 10} : c.cursor));
  }
}

TEST_F(MouseCaptureTest, TheWatchCountsTheWindowsFrameAndFollowsAWindowTheUserMoved) {
  // A window manager's frame: 4 pixels at the sides and below, a title bar of 22. The main
  // window (150 x 500 at 2800, -900) stands by its frame's top and right edges: its frame spans
  // x 2792..2950 and y -900..-374. The dialog (200 x 100 at 1000, 100) is centred frame
  // included: x 996..1204, y 87..213.
  desk.SetFormFrame({4, 4, 22, 4});
  p.form1.Show();
  p.form4.SetLeft(1000 * 15);
  p.form4.SetTop(100 * 15);
  p.form4.SetWidth(200 * 15);
  p.form4.SetHeight(100 * 15);
  p.form4.Show();
  struct Case {
    const char* name;
    bool moved;  // the user has dragged the main window to 1500, 300
    ScreenPoint cursor;
    int over;
  } cases[] = {
      {"the main window's left frame", false, {2794, -600}, 1},
      {"its client area's left column", false, {2797, -600}, 1},
      {"its lowest client rows", false, {2850, -390}, 1},
      {"its frame's bottom", false, {2850, -376}, 1},
      {"below its frame", false, {2850, -374}, 0},
      {"the dialog's title bar", false, {1100, 90}, 1},
      {"the dialog's frame below", false, {1100, 211}, 1},
      {"where the main window stood", true, {2850, -600}, 0},
      {"where the user put it", true, {1600, 450}, 1},
      {"its frame's left edge there", true, {1501, 450}, 1},
      {"just below it there", true, {1600, 826}, 0},
  };
  StartWriting();
  std::int64_t t = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.moved) desk.UserMoveWindow(p.form1.Handle(), 1500, 300);
    p.g.CurX = 10;
    p.g.CurY = 10;
    desk.UserMove(c.cursor.x, c.cursor.y);
    host.At(t + 100, [&] { desk.UserLeftDown(); });
    host.At(t + 300, [&] { desk.UserLeftUp(); });
    t += 1000;
    host.AdvanceTo(t);
    EXPECT_EQ(p.g.MouseOverOwnForm, c.over);
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (c.over ? ScreenPoint{10, 10} : c.cursor));
  }
  // The window reads as it stands, frame included; a new size keeps it where the user put it.
  p.form1.SetHeight(600 * 15);
  EXPECT_EQ(p.form1.Left(), 1500 * 15);
  EXPECT_EQ(p.form1.Top(), 300 * 15);
  EXPECT_EQ(p.form1.Width(), 158 * 15);
  EXPECT_EQ(p.form1.Height(), 626 * 15);
  // Given a new place, it goes there.
  p.form1.SetLeft(2000 * 15);
  EXPECT_EQ(p.form1.Left(), (2000 - 8) * 15);
  EXPECT_EQ(p.form1.Top(), -900 * 15);
}

TEST_F(MouseCaptureTest, APressCarriedOverTheMainWindowIsTakenWhenTheCursorLeavesIt) {
  StartWriting();
  MoveTo(2700, -600, 900);
  host.At(1000, [&] { desk.UserLeftDown(); });
  MoveTo(2850, -600, 1100);  // over the main window
  host.At(1200, [&] { desk.UserLeftUp(); });
  host.AdvanceTo(1500);
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{2700, -600}));
  MoveTo(2760, -600, 1600);  // out again: the release is taken there
  host.AdvanceTo(1800);
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ((ScreenPoint{p.g.History.Record(0).x, p.g.History.Record(0).y}),
            (ScreenPoint{2760, -600}));
}

}  // namespace
}  // namespace zembrin
