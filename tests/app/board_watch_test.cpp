#include <gtest/gtest.h>

#include "app_fixture.h"

namespace zembrin {
namespace {

using BoardWatchTest = AppTest;

TEST_F(BoardWatchTest, StartsStopsAndStepsAsideByTheWindowInFront) {
  enum Front { kBoard, kMain, kSide, kOther, kDialog, kNone };
  struct Case {
    const char* name;
    bool board;
    Front front;
    bool started;
    bool manual_stop;
    bool started_after;
    bool minimised_after;
    bool board_maximised;
  } cases[] = {
      {"board in front, stopped: start", true, kBoard, false, false, true, false, true},
      {"board in front, started: nothing", true, kBoard, true, false, true, false, false},
      {"own window in front while writing: nothing", true, kMain, true, false, true, false, false},
      {"own window in front, stopped: nothing", true, kMain, false, false, false, false, false},
      {"board gone, own window in front: stop", false, kMain, true, false, false, false, false},
      {"board gone, a side window in front: stop", false, kSide, true, false, false, false, false},
      {"board gone, stopped: nothing", false, kMain, false, false, false, false, false},
      {"another window in front: step aside", true, kOther, true, false, false, true, false},
      {"board gone, another window: step aside", false, kOther, true, false, false, true, false},
      {"another window in front, stopped: nothing", true, kOther, false, false, false, false,
       false},
      {"stopped by hand: the board starts nothing", true, kBoard, false, true, false, false, false},
      {"stopped by hand: nothing steps aside", true, kOther, true, true, true, false, false},
      {"a message box of the program in front while writing: nothing", true, kDialog, true, false,
       true, false, false},
      {"board gone, a message box of the program in front: stop", false, kDialog, true, false,
       false, false, false},
      {"no window in front at one tick while writing: nothing yet", true, kNone, true, false, true,
       false, false},
      {"board gone, no window in front: nothing", false, kNone, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualTimerHost clock;
    SimDesktop d(clock, {0, 0, 1920, 1080});
    Program q(d.PlatformWith(clock), lib, folder.string());
    WindowId board = 0;
    if (c.board) board = d.AddBoard("Lesson - Jam - Google", d.Screen()).id;
    const WindowId other = d.AddWindow("Editor", {0, 0, 800, 600});
    q.form1.Show();
    q.form4.Show();
    const WindowId box = d.AddOwnDialog("Zembrin", {500, 400, 300, 120});
    if (c.started) q.start_stop.Startirane();
    q.form1.ManualStop = c.manual_stop ? 1 : 0;
    const WindowId front[] = {board, q.form1.Handle(), q.form4.Handle(), other, box, 0};
    if (c.front == kNone) {
      d.ClearForeground();
    } else {
      d.ActivateWindow(front[c.front]);
    }
    clock.Advance(1000);
    EXPECT_EQ(q.start_stop.Started(), c.started_after);
    EXPECT_EQ(q.form1.State() == WindowState::Minimized, c.minimised_after);
    EXPECT_EQ(c.board && d.IsMaximized(board), c.board_maximised);
    EXPECT_EQ(q.form1.Frame1.Visible, !c.started_after);
    // Stopping or stepping aside closes the side windows.
    const bool closes = c.started && !c.manual_stop && !c.started_after;
    EXPECT_EQ(q.form4.IsOpen(), !closes);
  }
}

// The window manager names no active window for a moment while the focus moves between windows:
// only no window at two ticks in a row is the user's turning away.
TEST_F(BoardWatchTest, NoWindowInFrontStepsAsideOnlyWhenItHolds) {
  const WindowId board = desk.AddBoard("Lesson - Jam - Google", desk.Screen()).id;
  StartProgram();
  desk.ActivateWindow(board);
  host.Advance(1000);
  ASSERT_TRUE(Started());
  // A moment without a window at a tick, then the board again.
  host.Advance(950);
  desk.ClearForeground();
  host.Advance(100);
  desk.ActivateWindow(board);
  host.Advance(3000);
  EXPECT_TRUE(Started());
  EXPECT_EQ(p.form1.State(), WindowState::Normal);
  // No window at one tick and at the next: the program steps aside.
  desk.ClearForeground();
  host.Advance(1000);
  EXPECT_TRUE(Started());
  host.Advance(1000);
  EXPECT_FALSE(Started());
  EXPECT_EQ(p.form1.State(), WindowState::Minimized);
}

// Keys typed into another program's window are its keys, not the board's: the user types a
// password into a terminal while the program stands aside, then clicks the board, and nothing of
// it is written; keys typed on the board after that are.
TEST_F(BoardWatchTest, KeysTypedIntoAnotherProgramsWindowAreNeverWritten) {
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", {0, 0, 1500, 1000});
  StartProgram();
  desk.ActivateWindow(board.id);
  host.Advance(1000);
  ASSERT_TRUE(Started());
  auto type = [&](int vk) {
    desk.UserKeyDown(vk);
    host.Advance(80);
    desk.UserKeyUp(vk);
    host.Advance(220);
  };
  type('1');
  host.Advance(2000);
  const std::size_t strokes = board.strokes.size();
  ASSERT_GT(strokes, 0u);
  desk.AddWindow("Terminal", {100, 100, 600, 400});
  host.Advance(2000);
  ASSERT_FALSE(Started());
  for (int vk : {int{'A'}, int{'B'}, int{'C'}, vk::kReturn}) type(vk);
  desk.ActivateWindow(board.id);
  host.Advance(3000);
  ASSERT_TRUE(Started());
  EXPECT_EQ(board.strokes.size(), strokes);
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  type('1');
  host.Advance(2000);
  EXPECT_EQ(board.strokes.size(), 2 * strokes);
}

// Before the board opens, the program carries out what only changes its own state, such as the
// alphabet switch of Ctrl+Shift; a symbol waits for the board.
TEST_F(BoardWatchTest, BeforeTheBoardOpensCtrlShiftSwitchesTheAlphabetAndASymbolWaits) {
  StartProgram();
  host.Advance(1000);
  ASSERT_FALSE(Started());
  desk.UserKeyDown(vk::kLControl);
  host.Advance(100);
  desk.UserKeyDown(vk::kLShift);
  host.Advance(100);
  desk.UserKeyUp(vk::kLShift);
  desk.UserKeyUp(vk::kLControl);
  host.Advance(500);
  EXPECT_EQ(p.form1.AlphabetMode, 0);
  EXPECT_EQ(p.form1.BackColor(), Rgb(0, 0, 255));
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  p.form1.Queue.Append("65", "0");
  desk.ClearLog();
  host.Advance(2000);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  EXPECT_EQ(desk.Transcript(), "");
  // The board comes: writing starts and the symbol is written.
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  host.Advance(3000);
  EXPECT_TRUE(Started());
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 1);
  EXPECT_FALSE(board.strokes.empty());
}

TEST_F(BoardWatchTest, TheStartPanelFollowsTheBoard) {
  StartProgram();
  host.Advance(1000);
  EXPECT_EQ(p.form1.Label13.Caption, "Open Rozerizi in Chrome and switch the keyboard to English ");
  EXPECT_FALSE(p.form1.Command3.Visible);
  const WindowId board = desk.AddBoard("Lesson - Jam - Google", desk.Screen()).id;
  p.form1.Command2.Click();  // stopped by hand: the panel still follows the board
  host.Advance(1000);
  EXPECT_EQ(p.g.TargetWindow, board);
  EXPECT_EQ(p.form1.Label13.Caption, "");
  EXPECT_TRUE(p.form1.Command3.Visible);
  EXPECT_FALSE(Started());
  p.form1.Command3.Click();
  EXPECT_TRUE(Started());
  EXPECT_EQ(p.form1.ManualStop, 0);
}

TEST_F(BoardWatchTest, TheBoardIsTheLastEnabledWindowWhoseTitleHoldsThePattern) {
  const WindowId first = desk.AddWindow("Lesson - Jam - Google", {0, 0, 10, 10});
  desk.AddWindow("lesson - jam - google", {0, 0, 10, 10});       // other letter case
  desk.AddWindow("Jam - Google", {0, 0, 10, 10}, false);         // disabled
  desk.AddWindow("   ", {0, 0, 10, 10});
  const WindowId last = desk.AddWindow("A long Jam - Google title", {0, 0, 10, 10});
  // Front to back: the window added first is listed last.
  EXPECT_EQ(p.board_watch.FindWindowByTitle("Jam - Google"), first);
  desk.RemoveWindow(first);
  EXPECT_EQ(p.board_watch.FindWindowByTitle("Jam - Google"), last);
  EXPECT_EQ(p.g.TitlePattern, "Jam - Google");
  EXPECT_EQ(p.board_watch.FindWindowByTitle("nothing like it"), 0u);
}

TEST_F(BoardWatchTest, MinimisingStopsAndRestoringGivesTheBoardBack) {
  const WindowId board = desk.AddBoard("Lesson - Jam - Google", desk.Screen()).id;
  StartProgram();
  p.g.TargetWindow = board;
  p.start_stop.Startirane();
  p.form1.PressedDisplayOn = 1;
  p.form3.Show();
  p.form1.SetState(WindowState::Minimized);
  EXPECT_FALSE(Started());
  EXPECT_FALSE(p.form3.Visible());
  desk.ActivateWindow(p.form1.Handle());
  p.form1.SetState(WindowState::Normal);
  EXPECT_TRUE(p.form3.Visible());
  EXPECT_EQ(desk.ForegroundWindow(), board);
  EXPECT_FALSE(Started());  // restoring does not start writing
}

TEST_F(BoardWatchTest, StartAndStopSwitchThePollingTimersAndThePanel) {
  StartProgram();
  p.form1.WriterBusy = 1;
  p.form1.ExponentMode = 1;
  p.form1.Command3.Click();
  Form1& f = p.form1;
  for (Timer* t : {&f.Timer00, &f.Timer0, &f.Timer1, &f.Timer10, &f.Timer13, &f.Timer14,
                   &f.TimerM1, &f.Timer8}) {
    EXPECT_TRUE(t->Enabled()) << t->Name();
  }
  EXPECT_FALSE(f.Frame1.Visible);
  EXPECT_EQ(f.WriterBusy, 0);
  EXPECT_EQ(f.ExponentMode, 0);
  f.SetHeight(11070);
  f.Command2.Click();
  for (Timer* t : {&f.Timer00, &f.Timer0, &f.Timer1, &f.Timer10, &f.Timer13, &f.Timer14,
                   &f.TimerM1, &f.Timer8}) {
    EXPECT_FALSE(t->Enabled()) << t->Name();
  }
  EXPECT_TRUE(f.Frame1.Visible);
  EXPECT_EQ(f.Frame1.Height, 11070);
  EXPECT_EQ(f.ManualStop, 1);
  EXPECT_TRUE(f.Timer15.Enabled());
}

}  // namespace
}  // namespace zembrin
