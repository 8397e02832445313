#include <gtest/gtest.h>

#include "palette_fixture.h"
#include "shared/item_codes.h"

namespace zembrin {
namespace {

using StopwatchTest = PaletteTest;

std::string Display(const Form6& w) {
  return w.Label1.Caption + ":" + w.Label2.Caption + ":" + w.Label3.Caption;
}

TEST_F(StopwatchTest, CountsSecondsMinutesAndHours) {
  StartOnBoard();
  Form6& w = p.form6;
  p.form1.Palette.Command62.Click();
  ASSERT_TRUE(w.Visible());
  EXPECT_TRUE(w.Topmost());
  EXPECT_EQ(w.Caption, "Timer");
  EXPECT_EQ(w.Left(), 1920 * 15 / 2 - 2640 / 2);
  EXPECT_EQ(w.Top(), 500);
  EXPECT_EQ(Display(w), "00:00:00");
  w.Command1.Click();
  EXPECT_EQ(w.Command1.Caption, "Stop timer");
  struct Step {
    int seconds;
    const char* display;
  } steps[] = {{9, "00:00:09"}, {1, "00:00:10"}, {50, "00:01:00"}, {3540, "01:00:00"}};
  for (const Step& s : steps) {
    host.Advance(s.seconds * 1000);
    EXPECT_EQ(Display(w), s.display);
  }
  w.Command1.Click();
  EXPECT_EQ(w.Command1.Caption, "Start timer");
  host.Advance(5000);
  EXPECT_EQ(Display(w), "01:00:00");
  w.Command1.Click();
  EXPECT_EQ(Display(w), "00:00:00");
  host.Advance(2000);
  EXPECT_EQ(Display(w), "00:00:02");
  // Hours have no bound.
  w.Label1.Caption = "99";
  w.Label2.Caption = "59";
  w.Label3.Caption = "59";
  host.Advance(1000);
  EXPECT_EQ(Display(w), "100:00:00");
  // Each action hands the board back: the cursor on the pen, the board clicked there.
  EXPECT_EQ(p.g.PaletteCode, BoardClickCode);
}

TEST_F(StopwatchTest, QueuesTheAlphabetOnOpeningAndTheRememberedOneOnClosing) {
  struct Case {
    int mode_at_open;
    std::optional<int> mode_at_move;  // none: the pointer never moved over the window
    int mode_at_close;
    const char* queued;
  } cases[] = {
      {1, {}, 1, "5000/0 5000/0"},
      {0, {}, 0, "6000/0 6000/0"},
      {1, 1, 0, "5000/0 5000/0"},
      {0, 0, 1, "6000/0 6000/0"},
      {1, 0, 1, "5000/0 6000/0"},
      // Without a move, the mode in force at closing.
      {1, {}, 0, "5000/0 6000/0"},
  };
  StartProgram();
  Form1& f = p.form1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queued);
    Form6& w = p.form6;
    w.ModeAtMouseMove.reset();
    f.Queue.Clear();
    f.Queue.SetQueueCount(0);
    f.WriterBusy = 1;  // the dispatcher stays out
    f.AlphabetMode = c.mode_at_open;
    p.g.CurX = 700;
    p.g.CurY = 400;
    f.Palette.Command62.Click();
    if (c.mode_at_move) {
      f.AlphabetMode = *c.mode_at_move;
      p.g.CurX = 720;
      static_cast<Form&>(w).MouseMove();
    }
    p.g.CurX = 900;
    f.AlphabetMode = c.mode_at_close;
    w.Close();
    EXPECT_EQ(QueueFrom(0), c.queued);
    EXPECT_EQ(f.Queue.QueueCount(), 2);
    // The pen goes back to where the pointer last found it.
    EXPECT_EQ(p.g.CurX, c.mode_at_move ? 720 : 700);
    EXPECT_EQ(desk.Cursor(), (ScreenPoint{p.g.CurX, p.g.CurY}));
  }
}

}  // namespace
}  // namespace zembrin
