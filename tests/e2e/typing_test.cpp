// Typing on the real program beside a board window: what the board records must be what the
// simulated desktop predicts for the same keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/program.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/x11_desktop.h"
#include "session_test.h"
#include "sim/sim_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr ScreenPoint kStart{400, 300};

// Keys typed one after another: each held 80 ms, 400 ms apart.
constexpr int kHold = 80;
constexpr int kGap = 400;

// A key going down or up, in ms from the start of the typing.
struct KeyEvent {
  int at;
  int vk;
  bool down;
};

// The keys typed one after another, `gap` ms apart from press to press, each held `hold` ms.
std::vector<KeyEvent> Typed(const std::vector<int>& keys, int hold, int gap) {
  std::vector<KeyEvent> script;
  int t = 0;
  for (int key : keys) {
    script.push_back({t, key, true});
    script.push_back({t + hold, key, false});
    t += gap;
  }
  return script;
}

std::string StrokesText(const std::vector<Stroke>& strokes) {
  std::string out;
  for (const Stroke& s : strokes) {
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      out +=
          (i == 0 ? "" : " ") + std::to_string(s.points[i].x) + "," + std::to_string(s.points[i].y);
    }
    out += "\n";
  }
  return out;
}

// What the program draws for the keys on the simulated desktop.
std::string Predict(const std::vector<KeyEvent>& script) {
  VirtualTimerHost host;
  SimDesktop desk(host, {0, 0, kWidth, kHeight});
  const GlyphLibrary library = BuildGlyphLibrary();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zembrin_predict";
  std::filesystem::create_directories(folder);
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  Program p(desk.PlatformWith(host), library, folder.string());
  p.form1.Show();
  desk.ActivateWindow(board.id);
  host.Advance(1500);  // the board watch starts writing
  desk.UserMove(kStart.x, kStart.y);
  const std::int64_t start = host.Now() + 100;
  std::int64_t end = start;
  for (const KeyEvent& e : script) {
    host.At(start + e.at, [&desk, e] {
      if (e.down) {
        desk.UserKeyDown(e.vk);
      } else {
        desk.UserKeyUp(e.vk);
      }
    });
    end = std::max(end, start + e.at);
  }
  host.AdvanceTo(end + 3000);
  return StrokesText(board.strokes);
}

// Types the script on the real desktop, at its times.
void Play(X11Desktop& desktop, const std::vector<KeyEvent>& script) {
  const auto start = std::chrono::steady_clock::now();
  for (const KeyEvent& e : script) {
    std::this_thread::sleep_until(start + std::chrono::milliseconds(e.at));
    if (e.down) {
      desktop.KeyDown(e.vk);
    } else {
      desktop.KeyUp(e.vk);
    }
  }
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
  const std::string strokes = TestFile("typing_board_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");

  // x, 2, +, 1, space, then b.
  const std::vector<KeyEvent> script = Typed({88, 50, 107, 49, 32, 66}, kHold, kGap);
  Play(*desktop, script);
  const std::string predicted = Predict(script);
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

// The program beside a board, writing, with keys to be typed on it.
class TypingRhythmTest : public SessionTest {
 protected:
  TypingRhythmTest() : SessionTest(kWidth, kHeight) {}

  void SetUp() override {
    SessionTest::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::remove(strokes);
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");
  }

  // Types the script and expects the board to end as the simulated desktop predicts: every
  // point, or with `starts_only` where each stroke begins (a loaded X server may merge moves
  // within a stroke; where strokes begin shows each glyph written once, in order).
  void TypeAndCompare(const std::vector<KeyEvent>& script, std::chrono::seconds limit,
                      bool starts_only = false) {
    Play(*desktop, script);
    const auto shown = [starts_only](const std::string& board) {
      if (!starts_only) return board;
      std::string starts;
      std::istringstream lines(board);
      for (std::string line; std::getline(lines, line);) {
        starts += line.substr(0, line.find(' ')) + "\n";
      }
      return starts;
    };
    const std::string predicted = shown(Predict(script));
    ASSERT_FALSE(predicted.empty());
    EXPECT_TRUE(WaitFor([&] { return shown(ReadBoard(strokes)) == predicted; }, limit))
        << "board:\n"
        << shown(ReadBoard(strokes)) << "predicted:\n"
        << predicted;
  }

  std::string strokes = TestFile("typing_rhythm_strokes.txt");
};

// Quick typing: keys 150 ms apart, each held 30 ms, are all written, once each, in order.
TEST_F(TypingRhythmTest, KeysTyped150MsApartAreAllWrittenOnceAndInOrder) {
  TypeAndCompare(Typed({49, 50, 51, 52, 53, 54, 55, 56, 57, 48}, 30, 150),
                 std::chrono::seconds(10));
}

// A hundred single presses, in lines of nineteen digits and Enter: none is written twice.
TEST_F(TypingRhythmTest, NoKeyIsWrittenTwiceInAHundredPresses) {
  std::vector<int> keys;
  for (int line = 0; line < 5; ++line) {
    for (int i = 0; i < 19; ++i) keys.push_back(49 + (i + line) % 9);
    keys.push_back(vk::kReturn);
  }
  TypeAndCompare(Typed(keys, 40, 200), std::chrono::seconds(60), true);
}

// Shift held 60 ms around a 2 gives the shifted symbol, and the next key is plain again.
TEST_F(TypingRhythmTest, AShiftHeld60MsGivesTheShiftedSymbol) {
  const std::vector<KeyEvent> script = {
      {0, vk::kLShift, true},   {15, 50, true},  {45, 50, false},
      {60, vk::kLShift, false}, {700, 50, true}, {740, 50, false},
  };
  TypeAndCompare(script, std::chrono::seconds(8));
}

}  // namespace
}  // namespace zembrin
