#include <gtest/gtest.h>

#include "app_fixture.h"

namespace zembrin {
namespace {

using StartupTest = AppTest;

TEST_F(StartupTest, LoadPlacesTheWindowAndThePenAndLeavesWritingStopped) {
  StartProgram();
  Form1& f = p.form1;
  EXPECT_EQ(desk.layout_activations, 1);
  EXPECT_EQ(f.AlphabetMode, 1);
  EXPECT_TRUE(f.Topmost());
  EXPECT_EQ(f.Left(), 1920 * 15 - 4545);
  EXPECT_EQ(f.Top(), 500);
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{640, 432}));
  EXPECT_EQ(f.MarkX, 640);
  EXPECT_EQ(f.FractionY, 432);
  EXPECT_TRUE(f.Frame1.Visible);
  EXPECT_EQ(f.Frame1.Width, 4545);
  EXPECT_EQ(f.Frame1.Height, 6705);
  EXPECT_EQ(f.Command3.Left, 4545 / 2 - 1335 / 2);
  // No options file: "Round" ticked, radians.
  EXPECT_EQ(f.Check1.Value(), 1);
  EXPECT_EQ(f.Gradusi.ListIndex(), 0);
  // The dispatcher and the mouse and modifier watchers run; no key is captured.
  EXPECT_FALSE(Started());
  EXPECT_FALSE(f.Timer00.Enabled());
  for (Timer* t : {&f.Timer1, &f.Timer8, &f.Timer10, &f.Timer13, &f.Timer14, &f.TimerM1,
                   &f.Timer15}) {
    EXPECT_TRUE(t->Enabled()) << t->Name();
  }
}

TEST_F(StartupTest, EveryTimerOfTheMainWindowHasItsTickHandler) {
  for (Timer* t : p.form1.Timers()) EXPECT_TRUE(t->OnTick != nullptr) << t->Name();
  EXPECT_TRUE(p.calculator.Timer11.OnTick != nullptr);
  EXPECT_TRUE(p.calculator.Timer12.OnTick != nullptr);
}

class SmallScreenStartupTest : public AppTest {
 protected:
  SmallScreenStartupTest() : AppTest({0, 0, 1366, 768}) {}
};

TEST_F(SmallScreenStartupTest, ThePenHomeIsRoundedWhileTheRememberedPointsAreNot) {
  StartProgram();
  EXPECT_NEAR(p.form1.LineStartX, 455.3333, 1e-3);
  EXPECT_DOUBLE_EQ(p.form1.LineStartY, 307.2);
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{455, 307}));
  EXPECT_EQ(p.form1.MarkX, p.form1.LineStartX);
  EXPECT_EQ(p.form1.FractionX, p.form1.LineStartX);
}

// Two monitors side by side, the primary one on the right and taller than the left one: the
// program's screen is the primary monitor, wherever it lies.
class TwoMonitorStartupTest : public AppTest {
 protected:
  TwoMonitorStartupTest() : AppTest({0, 0, 3200, 1200}) {
    desk.SetPrimaryMonitor({1280, 0, 1920, 1200});
  }
};

TEST_F(TwoMonitorStartupTest, TheWindowAndThePenStartOnThePrimaryMonitor) {
  StartProgram();
  Form1& f = p.form1;
  // At the primary monitor's right edge, which is also the right edge of the whole screen here,
  // 500 twips from its top.
  EXPECT_EQ(f.Left(), (1280 + 1920) * 15 - f.Width());
  EXPECT_EQ(f.Top(), 500);
  // A third of the primary monitor across from its left edge, 40 % of its height down.
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{1280 + 640, 480}));
  EXPECT_EQ(f.LineStartX, 1920);
  EXPECT_EQ(f.LineStartY, 480);
}

TEST_F(TwoMonitorStartupTest, ThePrimaryMonitorOnTheLeftBelowTheOther) {
  desk.SetPrimaryMonitor({0, 200, 1280, 1000});
  StartProgram();
  EXPECT_EQ(p.form1.Left(), 1280 * 15 - p.form1.Width());
  EXPECT_EQ(p.form1.Top(), 200 * 15 + 500);
  EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), (ScreenPoint{427, 600}));
}

// The side windows centre on the primary monitor, not on the whole screen.
TEST_F(TwoMonitorStartupTest, TheSideWindowsOpenOnThePrimaryMonitor) {
  desk.SetPrimaryMonitor({0, 200, 1280, 1000});
  StartProgram();
  p.form4.Show();
  EXPECT_EQ(p.form4.Left(), (1280 * 15 - p.form4.Width()) / 2);
  EXPECT_EQ(p.form4.Top(), 200 * 15 + (1000 * 15 - p.form4.Height()) / 2);
  p.form4.Close();
  desk.SetPrimaryMonitor({1280, 0, 1920, 1200});
  p.form5.Show();
  EXPECT_EQ(p.form5.Left(), 1280 * 15 + (1920 * 15 - p.form5.Width()) / 2);
  p.form5.Close();
  p.form6.Show();
  EXPECT_EQ(p.form6.Left(), 1280 * 15 + (1920 * 15 - p.form6.Width()) / 2);
  EXPECT_EQ(p.form6.Top(), 500);
}

// The palette confirmer's edge zone lies along the primary monitor's edges; a pen on the other
// monitor that the cursor can reach is not off the screen.
TEST_F(TwoMonitorStartupTest, ThePaletteConfirmersEdgeZoneIsThePrimaryMonitors) {
  struct Case {
    int x, y;
    bool confirmed;
  } cases[] = {
      {49, 600, false},    {50, 600, true},     {600, 149, false},  {600, 150, true},
      {600, 950, true},    {600, 951, false},   {2000, 1100, true}, {3199, 600, true},
      {3200, 600, false},  {600, 1200, false},
  };
  desk.SetPrimaryMonitor({0, 0, 1280, 1000});
  StartProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Form1& f = p.form1;
    f.Queue.Clear();
    f.Queue.Append("65", "0");
    f.Queue.SetPosition(0);
    p.g.CurX = static_cast<std::int16_t>(c.x);
    p.g.CurY = static_cast<std::int16_t>(c.y);
    desk.SetCursorPos(c.x, c.y);
    p.palette_confirmer.Confirm(1013);
    host.Advance(500);
    EXPECT_EQ(f.Queue.List1().ListCount(), c.confirmed ? 2 : 1);
    f.Timer6.SetEnabled(false);
    f.Timer17.SetEnabled(false);
    f.WriterBusy = 0;
  }
}

TEST_F(StartupTest, OptionsAreReadAtTheStartAndWrittenAtTheExit) {
  std::ofstream(folder / "Options.txt") << "65|1|1013|0|||0|1";
  StartProgram();
  EXPECT_EQ(p.form1.F8Key, "65");
  EXPECT_EQ(p.form1.F9Key, "1013");
  EXPECT_EQ(p.form1.Check1.Value(), 0);
  EXPECT_EQ(p.form1.Gradusi.ListIndex(), 1);
  p.form1.F10Key = "53";
  p.form1.F10Case = "1";
  p.form4.Show();
  p.form1.Close();
  EXPECT_FALSE(p.form4.IsOpen());
  std::ifstream in(folder / "Options.txt");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "65|1|1013|0|53|1|0|1");
}

TEST_F(StartupTest, HelpTogglesTheHeightAndGivesTheBoardBackWithAClick) {
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  StartProgram();
  p.g.TargetWindow = board.id;
  desk.ActivateWindow(p.form1.Handle());
  desk.UserMove(1700, 100);
  desk.ClearLog();
  const std::int64_t t0 = host.Now();
  p.form1.Command10.Click();
  EXPECT_EQ(p.form1.Height(), 11070);
  EXPECT_EQ(desk.ForegroundWindow(), board.id);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{640, 432}));
  host.Advance(799);
  EXPECT_EQ(desk.Transcript(), "M640,432");
  host.Advance(1);
  EXPECT_EQ(desk.Transcript(EventSource::Program, true),
            std::to_string(t0) + ":M640,432 " +
                [&] {
                  std::string s;
                  const std::string at = std::to_string(t0 + 800) + ":";
                  for (const char* e : {"M640,432", "D", "U", "K+162", "K+160", "K-160", "K-162",
                                        "K+164", "K+160", "K-160", "K-164"}) {
                    s += (s.empty() ? "" : " ") + at + e;
                  }
                  return s;
                }());
  ASSERT_EQ(board.strokes.size(), 1u);  // the click leaves a dot at the pen
  p.form1.Command10.Click();
  EXPECT_EQ(p.form1.Height(), 7275);
  p.form1.Command10.Click();
  EXPECT_EQ(p.form1.Height(), 11070);
}

}  // namespace
}  // namespace zembrin
