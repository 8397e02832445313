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
