// Keys read late, as on a loaded machine: the program's ticks are held back while the user types
// and then run at once, in the order they came due, with the keys' events all read before them.
// What the keys mean must not depend on where the ticks fell: a key typed with Shift is upper
// case, and Z typed with Ctrl is the user's undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "capture_fixture.h"

namespace zembrin {
namespace {

constexpr int kA = 65;

using LateTicksTest = CaptureTest;

std::string Phase(std::int64_t phase) { return "phase " + std::to_string(phase); }

// Shift held around a key, all of it while the program waits for the processor: the key is
// queued with case "1" however the held ticks fall, also while a glyph is being drawn, whose
// player asks for Shift at every step.
TEST_F(LateTicksTest, AKeyTypedWithShiftWhileTheTicksAreHeldIsUpperCase) {
  struct Case {
    const char* what;
    int drawing;        // a key typed before, whose glyph is drawn meanwhile; 0 for none
    std::int64_t held;  // how long the ticks are held from Shift's press
  } cases[] = {
      {"nothing drawn, held 170 ms", 0, 170},
      {"nothing drawn, held 300 ms", 0, 300},
      {"a 2 being drawn, held 170 ms", 50, 170},
      {"an x being drawn, held 230 ms", 88, 230},
  };
  for (const Case& c : cases) {
    // The hold begins at each phase of the 20-ms and 50-ms timers.
    for (std::int64_t phase = 0; phase < 50; phase += 3) {
      SCOPED_TRACE(std::string(c.what) + ", " + Phase(phase));
      Rig r(lib);
      r.desk.SetCursorPos(500, 400);
      Start(r.program);
      const std::int64_t t = 1000 + phase;
      if (c.drawing != 0) {
        r.KeyDown(c.drawing, t - 150);
        r.KeyUp(c.drawing, t - 110);
      }
      r.At(t, [&r, t, &c] { r.clock.HoldTicksUntil(t + c.held); });
      r.KeyDown(vk::kLShift, t);
      r.KeyDown(kA, t + 40);
      r.KeyUp(kA, t + 120);
      r.KeyUp(vk::kLShift, t + 160);
      r.clock.AdvanceTo(t + 2000);
      std::vector<std::string> expected = {"65/1"};
      if (c.drawing != 0) expected.insert(expected.begin(), std::to_string(c.drawing) + "/0");
      EXPECT_EQ(QueueOf(r.program), expected);
    }
  }
}

// The user's Ctrl+Z, as people press it and stretched as a loaded machine delivers it, and all
// of it read in one late wake: it is an undo and never a z, wherever the Ctrl watch's look after
// a quarter of a second falls between Ctrl's release and the queuer's next tick.
TEST_F(LateTicksTest, TheUsersCtrlZIsAnUndoWhereverTheTicksFall) {
  struct Case {
    const char* what;
    std::int64_t z_down, z_up, ctrl_up;  // after Ctrl went down
    std::int64_t held;                   // ticks held from Ctrl's press; 0 for none
  } cases[] = {
      {"Z let go 200 ms after Ctrl's press", 100, 200, 210, 0},
      {"Z let go 240 ms after Ctrl's press", 100, 240, 255, 0},
      {"Z let go 260 ms after Ctrl's press", 100, 260, 275, 0},
      {"Z let go 300 ms after Ctrl's press", 150, 300, 320, 0},
      {"all of it within one late wake", 100, 200, 210, 260},
  };
  for (const Case& c : cases) {
    for (std::int64_t phase = 0; phase < 50; phase += 1) {
      SCOPED_TRACE(std::string(c.what) + ", " + Phase(phase));
      Rig r(lib);
      r.desk.SetCursorPos(500, 400);
      Start(r.program);
      r.KeyDown(kA, 100);
      r.KeyUp(kA, 170);
      const std::int64_t t = 1500 + phase;
      if (c.held > 0) r.At(t, [&r, t, &c] { r.clock.HoldTicksUntil(t + c.held); });
      r.KeyDown(vk::kLControl, t);
      r.KeyDown(vk::kZ, t + c.z_down);
      r.KeyUp(vk::kZ, t + c.z_up);
      r.KeyUp(vk::kLControl, t + c.ctrl_up);
      r.clock.AdvanceTo(t + 3000);
      EXPECT_EQ(QueueOf(r.program), (std::vector<std::string>{"65/0", "1008/0"}));
      EXPECT_EQ(r.program.g.History.HistIndex(), 0);
      EXPECT_TRUE(r.board.strokes.empty());
    }
  }
}

}  // namespace
}  // namespace zembrin
