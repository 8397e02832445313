#include <gtest/gtest.h>

#include "app_fixture.h"

namespace zembrin {
namespace {

// A queue being written on the board while the user turns away from it or closes it: the
// program presses the button only while the board, or one of its own windows, is in front.
struct Scene {
  explicit Scene(const GlyphLibrary& lib, const std::string& folder)
      : p(desk.PlatformWith(clock), lib, folder) {}

  // The program shown and the board in front; the board watch starts writing; `count` letters
  // are queued.
  void WriteQueue(int count) {
    p.form1.Show();
    desk.ActivateWindow(board_id);
    clock.Advance(1000);
    ASSERT_TRUE(Started());
    for (int i = 0; i < count; ++i) {
      p.form1.Queue.Append(std::to_string(65 + i % 26), "0");
    }
  }

  // Runs until the button has been down for `ticks` steps of the second glyph.
  void IntoSecondGlyph(int ticks) {
    int presses = 0;
    while (presses < 2) {
      const bool was_down = desk.IsDown(vk::kLButton);
      clock.Advance(1);
      if (!was_down && desk.IsDown(vk::kLButton)) ++presses;
    }
    clock.Advance(20 * ticks);
    ASSERT_TRUE(desk.IsDown(vk::kLButton));
  }

  bool Started() const { return p.start_stop.Started(); }
  // The items not yet taken from the queue.
  int Waiting() const {
    return p.form1.Queue.List1().ListCount() - 1 - p.form1.Queue.List1().ListIndex();
  }
  int ProgramPresses() const {
    int n = 0;
    for (const SimEvent& e : desk.Log()) {
      if (e.source == EventSource::Program && e.kind == EventKind::LeftDown) ++n;
    }
    return n;
  }

  VirtualTimerHost clock;
  SimDesktop desk{clock, {0, 0, 1920, 1080}};
  // The window beneath the board draws like a board, so that a stroke pressed into it shows.
  RecordingBoard& other = desk.AddBoard("Editor", desk.Screen());
  const WindowId other_id = other.id;
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  const WindowId board_id = board.id;
  Program p;
};

using BoardInFrontTest = AppTest;

TEST_F(BoardInFrontTest, TheButtonIsPressedOnlyWhileTheBoardOrAnOwnWindowIsInFront) {
  enum Change { kClosedOtherBeneath, kClosedNothing, kClosedMain, kOther, kMain, kDialog, kBox };
  struct Case {
    const char* name;
    Change change;
    bool goes_on;    // the whole queue is written
    bool minimised;  // stopped as the board watch steps aside, else with the start panel
  } cases[] = {
      {"board closed, the window beneath takes the focus", kClosedOtherBeneath, false, true},
      {"board closed, no window in front", kClosedNothing, false, false},
      {"board closed, the main window in front", kClosedMain, false, false},
      {"another window brought in front", kOther, false, true},
      {"the main window in front", kMain, true, false},
      {"a limits dialog in front", kDialog, true, false},
      {"a message box of the program in front", kBox, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(lib, folder.string());
    const int items = 12;
    s.WriteQueue(items);
    s.IntoSecondGlyph(2);
    s.p.form4.Show();  // a side window open: stopping closes it
    const std::size_t board_strokes = s.board.strokes.size();
    switch (c.change) {
      case kClosedOtherBeneath:
        s.desk.RemoveWindow(s.board_id);
        s.desk.ActivateWindow(s.other_id);
        break;
      case kClosedNothing:
        s.desk.RemoveWindow(s.board_id);
        s.desk.ClearForeground();
        break;
      case kClosedMain:
        s.desk.RemoveWindow(s.board_id);
        s.desk.ActivateWindow(s.p.form1.Handle());
        break;
      case kOther:
        s.desk.ActivateWindow(s.other_id);
        break;
      case kMain:
        s.desk.ActivateWindow(s.p.form1.Handle());
        break;
      case kDialog:
        s.desk.ActivateWindow(s.p.form4.Handle());
        break;
      case kBox:
        s.desk.AddOwnDialog("Zembrin", {1500, 900, 300, 120});
        break;
    }
    s.desk.ClearLog();
    // The next step of the player lets the button go, and nothing more is pressed or moved.
    s.clock.Advance(20);
    if (!c.goes_on) {
      EXPECT_FALSE(s.desk.IsDown(vk::kLButton));
      EXPECT_EQ(s.desk.Transcript(), "U");
    }
    s.clock.Advance(10000);
    EXPECT_FALSE(s.desk.IsDown(vk::kLButton));
    EXPECT_TRUE(s.other.strokes.empty());  // nothing ever pressed into the window beneath
    if (c.goes_on) {
      EXPECT_EQ(s.Waiting(), 0);
      EXPECT_GE(s.ProgramPresses(), items - 2);
      EXPECT_TRUE(s.Started());
      EXPECT_TRUE(s.p.form4.IsOpen());
    } else {
      // The glyph in progress was the second item; the ten behind it still wait.
      EXPECT_EQ(s.Waiting(), items - 2);
      EXPECT_EQ(s.p.form1.Queue.QueueCount(), items);
      EXPECT_EQ(s.desk.Transcript(), "U");
      EXPECT_FALSE(s.Started());
      EXPECT_TRUE(s.p.form1.Frame1.Visible);
      EXPECT_EQ(s.p.form1.State() == WindowState::Minimized, c.minimised);
      EXPECT_FALSE(s.p.form4.IsOpen());
      // (A closed board is gone with its strokes.)
      if (c.change == kOther) {
        EXPECT_EQ(s.board.strokes.size(), board_strokes);
      }
    }
  }
}

// The window manager names no active window for a moment while the focus moves: the glyph waits,
// nothing is pressed or moved meanwhile, and writing goes on where it was once the board is back.
TEST_F(BoardInFrontTest, AMomentWithoutAWindowInFrontOnlyHoldsTheGlyph) {
  Scene s(lib, folder.string());
  const int items = 6;
  s.WriteQueue(items);
  s.IntoSecondGlyph(2);
  s.desk.ClearForeground();
  s.desk.ClearLog();
  s.clock.Advance(100);
  EXPECT_EQ(s.desk.Transcript(), "");
  s.desk.ActivateWindow(s.board_id);
  s.clock.Advance(10000);
  EXPECT_EQ(s.Waiting(), 0);
  EXPECT_TRUE(s.Started());
  EXPECT_EQ(s.p.form1.State(), WindowState::Normal);
  EXPECT_TRUE(s.other.strokes.empty());
  EXPECT_FALSE(s.desk.IsDown(vk::kLButton));
  // Every glyph reached the board whole: as many strokes as without the moment.
  Scene reference(lib, folder.string());
  reference.WriteQueue(items);
  reference.clock.Advance(12000);
  EXPECT_EQ(s.board.strokes.size(), reference.board.strokes.size());
}

TEST_F(BoardInFrontTest, WritingResumesWhenTheBoardComesBackToTheFront) {
  Scene s(lib, folder.string());
  s.WriteQueue(12);
  s.IntoSecondGlyph(2);
  s.desk.ActivateWindow(s.other_id);
  s.clock.Advance(3000);
  EXPECT_EQ(s.p.form1.State(), WindowState::Minimized);
  EXPECT_FALSE(s.Started());
  EXPECT_EQ(s.Waiting(), 10);
  const std::size_t strokes = s.board.strokes.size();
  // Back to the board: the board watch starts writing again and the rest of the queue is
  // written there.
  s.desk.ActivateWindow(s.board_id);
  s.desk.ClearLog();
  s.clock.Advance(1000);
  EXPECT_TRUE(s.Started());
  EXPECT_EQ(s.p.form1.State(), WindowState::Normal);
  s.clock.Advance(10000);
  EXPECT_EQ(s.Waiting(), 0);
  EXPECT_GE(s.ProgramPresses(), 10);
  EXPECT_GE(s.board.strokes.size(), strokes + 10);
  EXPECT_TRUE(s.other.strokes.empty());
  EXPECT_FALSE(s.desk.IsDown(vk::kLButton));
}

TEST_F(BoardInFrontTest, AGlyphFinishingAfterStopIsLetGoWhenTheBoardLeavesTheFront) {
  Scene s(lib, folder.string());
  s.WriteQueue(3);
  s.IntoSecondGlyph(1);
  // "Stop" lets the glyph run to its end on the board, but not into another window.
  s.p.form1.Command2.Click();
  s.desk.ActivateWindow(s.other_id);
  s.clock.Advance(20);
  EXPECT_FALSE(s.desk.IsDown(vk::kLButton));
  s.clock.Advance(3000);
  EXPECT_TRUE(s.other.strokes.empty());
  EXPECT_EQ(s.p.form1.State(), WindowState::Normal);  // stopped by hand: nothing steps aside
  EXPECT_EQ(s.Waiting(), 1);
}

}  // namespace
}  // namespace zembrin
