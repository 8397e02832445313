// Typing on the real program beside a board window: what the board records must be what the
// simulated desktop predicts for the same keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/program.h"
#include "platform/sim/sim_desktop.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr ScreenPoint kStart{400, 300};

// Keys typed one after another: each held 80 ms, 400 ms apart.
constexpr int kHold = 80;
constexpr int kGap = 400;

std::string StrokesText(const std::vector<Stroke>& strokes) {
  std::string out;
  for (const Stroke& s : strokes) {
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      out += (i == 0 ? "" : " ") + std::to_string(s.points[i].x) + "," +
             std::to_string(s.points[i].y);
    }
    out += "\n";
  }
  return out;
}

// What the program draws for the keys on the simulated desktop.
std::string Predict(const std::vector<int>& keys) {
  VirtualTimerHost host;
  SimDesktop desk(host, {0, 0, kWidth, kHeight});
  const GlyphLibrary library = BuildGlyphLibrary();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zembrin_predict";
  std::filesystem::create_directories(folder);
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  Program p(desk, host, library, &desk, folder.string());
  p.form1.Show();
  desk.ActivateWindow(board.id);
  host.Advance(1500);  // the board watch starts writing
  desk.UserMove(kStart.x, kStart.y);
  std::int64_t t = host.Now() + 100;
  for (int key : keys) {
    host.At(t, [&desk, key] { desk.UserKeyDown(key); });
    host.At(t + kHold, [&desk, key] { desk.UserKeyUp(key); });
    t += kGap;
  }
  host.AdvanceTo(t + 3000);
  return StrokesText(board.strokes);
}

std::string ReadBoard(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(TypingTest, TheBoardGetsWhatTheSimulatedDesktopPredicts) {
  XSession session(kWidth, kHeight);
  ASSERT_TRUE(session.Ok()) << session.Error();
  std::string why;
  std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
  ASSERT_NE(desktop, nullptr) << why;
  const std::string strokes = ::testing::TempDir() + "typing_board_strokes.txt";
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");

  // x, 2, +, 1, space, then b.
  const std::vector<int> keys = {88, 50, 107, 49, 32, 66};
  for (int key : keys) {
    desktop->KeyDown(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(kHold));
    desktop->KeyUp(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(kGap - kHold));
  }
  const std::string predicted = Predict(keys);
  ASSERT_FALSE(predicted.empty());
  EXPECT_TRUE(WaitFor([&] { return ReadBoard(strokes) == predicted; }, std::chrono::seconds(8)))
      << "board:\n"
      << ReadBoard(strokes) << "predicted:\n"
      << predicted;
  // For a person to look at: ZEMBRIN_SCREENSHOT=FILE.png keeps a picture of the screen.
  if (const char* shot = std::getenv("ZEMBRIN_SCREENSHOT")) {
    const std::string command = std::string("import -window root ") + shot;
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
}

}  // namespace
}  // namespace zembrin
