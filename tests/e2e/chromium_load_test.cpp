// Beside the board page in a real browser on a busy machine: with two busy processes per core
// running from before the browser starts, every stroke of two-stroke glyphs reaches the page, the
// user's own Ctrl+Z takes the whole symbol away, and shifted letters are written shifted, in one
// test, so the browser starts once.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "chromium_board_fixture.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Busy processes, two for each core this process may run on, for as long as it lives.
class CpuLoad {
 public:
  CpuLoad() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 2;
    const pid_t parent = getpid();
    for (int i = 0; i < 2 * count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        // In the child only calls that are safe after a fork, then nothing but work.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(0);
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) busy_.push_back(pid);
    }
  }
  ~CpuLoad() {
    for (pid_t pid : busy_) kill(pid, SIGKILL);
    for (pid_t pid : busy_) waitpid(pid, nullptr, 0);
  }
  CpuLoad(const CpuLoad&) = delete;
  CpuLoad& operator=(const CpuLoad&) = delete;

  int Processes() const { return static_cast<int>(busy_.size()); }

 private:
  std::vector<pid_t> busy_;
};

class ChromiumUnderLoadTest : public ChromiumBoardTest {
 protected:
  void SetUp() override {
    ChromiumBoardTest::SetUp();
    if (HasFatalFailure()) return;
    load_ = std::make_unique<CpuLoad>();
    ASSERT_GT(load_->Processes(), 0) << "no busy process started";
  }
  // The load ends before the browser and the session.
  void TearDown() override { load_.reset(); }

  // The strokes on the page from the `before`-th on begin and end where the simulated desktop
  // predicts for `keys`, placed where the first of them began (a pixel either way): no glyph
  // comes out of shape or out of place.
  void ExpectInShape(int before, const std::vector<TypedKey>& keys) {
    const std::vector<ChromiumBoard::StrokeEnds> page = browser->Ends();
    const std::vector<ChromiumBoard::StrokeEnds> predicted = PredictedEnds(keys);
    // A count that differs fails on its own.
    if (page.size() != static_cast<std::size_t>(before) + predicted.size()) return;
    const ScreenPoint origin = page[static_cast<std::size_t>(before)].start;
    const ScreenPoint from = predicted.front().start;
    const auto placed = [&](ScreenPoint p) {
      return ScreenPoint{p.x - from.x + origin.x, p.y - from.y + origin.y};
    };
    const auto near = [](ScreenPoint a, ScreenPoint b) {
      return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
    };
    const auto text = [](ScreenPoint a, ScreenPoint b) {
      return std::to_string(a.x) + "," + std::to_string(a.y) + " to " + std::to_string(b.x) + "," +
             std::to_string(b.y);
    };
    int wrong = 0;
    std::string first;
    for (std::size_t i = 0; i < predicted.size(); ++i) {
      const ChromiumBoard::StrokeEnds& drawn = page[static_cast<std::size_t>(before) + i];
      const ScreenPoint start = placed(predicted[i].start), end = placed(predicted[i].end);
      if (near(drawn.start, start) && near(drawn.end, end)) continue;
      if (wrong++ == 0) {
        first = "stroke " + std::to_string(i + 1) + " went " + text(drawn.start, drawn.end) +
                ", predicted " + text(start, end);
      }
    }
    std::printf("%d of %zu strokes out of shape or place%s%s\n", wrong, predicted.size(),
                wrong > 0 ? "; the first: " : "", first.c_str());
    EXPECT_EQ(wrong, 0) << wrong << " of " << predicted.size()
                        << " strokes out of shape or place; the first: " << first;
  }

 private:
  std::unique_ptr<CpuLoad> load_;
};

// On the loaded machine, one after the other: six each of x, ":" and k, a line each, draw every
// stroke of every glyph, each where it belongs; the user's own Ctrl+Z after a "1" and twice after
// an "x" takes the whole symbol away and draws nothing; and a line of letters typed with Shift held
// is written in capitals, whose strokes differ from the small letters', each in shape.
TEST_F(ChromiumUnderLoadTest, TwoStrokeGlyphsTheUsersCtrlZAndShiftedLettersHold) {
  ASSERT_NO_FATAL_FAILURE(Start({120, 130}));
  for (const TypedKey key : {TypedKey{88}, TypedKey{186, true}, TypedKey{75}}) {
    SCOPED_TRACE("two-stroke glyphs, key " + std::to_string(key.vk));
    const int before = browser->SettledStrokes(0, milliseconds(600));
    const std::vector<TypedKey> six(6, key);
    for (const TypedKey& k : six) Type(k);
    const int expected = PredictedStrokes(six);
    ASSERT_EQ(expected, 12) << "not two strokes a glyph";
    const int drawn = browser->SettledStrokes(before + expected, milliseconds(1000)) - before;
    std::printf("key %d under load: %d of %d strokes\n", key.vk, drawn, expected);
    EXPECT_EQ(drawn, expected);
    ExpectInShape(before, six);
    Type({vk::kReturn});
  }
  Screenshot("chromium_two_stroke_glyphs_under_load");

  for (const TypedKey key : {TypedKey{49}, TypedKey{88}, TypedKey{88}}) {
    SCOPED_TRACE("the user's Ctrl+Z after key " + std::to_string(key.vk));
    const int before = browser->SettledStrokes(0, milliseconds(500));
    Type(key);
    ASSERT_TRUE(browser->WaitForStrokes(before + PredictedStrokes({key}), seconds(10)))
        << "the symbol was not drawn: " << browser->Strokes() - before << " strokes";
    std::this_thread::sleep_for(milliseconds(300));
    UsersCtrlZ();
    // The program acts within its key scanner's pause of a second and a half.
    std::this_thread::sleep_for(milliseconds(3000));
    const int now = browser->SettledStrokes(0, milliseconds(500));
    std::printf("key %d under load: %d strokes after the user's Ctrl+Z (%d before)\n", key.vk, now,
                before);
    EXPECT_EQ(now, before) << "strokes of the symbol left, or new ones drawn";
  }

  SCOPED_TRACE("capitals");
  Type({vk::kReturn});
  std::vector<TypedKey> capitals, smalls;
  for (const int letter : {'A', 'E', 'F', 'H', 'K', 'M', 'N', 'T'}) {
    capitals.push_back({letter, true});
    smalls.push_back({letter});
  }
  const int expected = PredictedStrokes(capitals);
  ASSERT_NE(expected, PredictedStrokes(smalls))
      << "the capitals draw as many strokes as the smalls";
  const int before = browser->SettledStrokes(0, milliseconds(500));
  for (const TypedKey& key : capitals) Type(key);
  const int drawn = browser->SettledStrokes(before + expected, milliseconds(1000)) - before;
  Screenshot("chromium_under_load");
  std::printf("capitals under load: %d of %d strokes\n", drawn, expected);
  EXPECT_EQ(drawn, expected);
  ExpectInShape(before, capitals);
}

}  // namespace
}  // namespace zembrin
