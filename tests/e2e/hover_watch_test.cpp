// The real program's hover watch counts its main window as it stands on the screen: its frame
// included, and wherever the user has dragged it. A drag there, the window's own by its title bar
// among them, is no stroke on the board: Backspace afterwards takes the last symbol off whole.
#include <gtest/gtest.h>

#include "program_actions.h"
// The X headers after the test framework and the forms: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

#include "platform/x11/ewmh.h"
#include "platform/x11/x11_desktop.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;

constexpr ScreenPoint kStart{400, 300};
constexpr int k1 = 49;
constexpr int kPlus = 107;  // on the keypad

// Where a window stands: its client area and the frame the window manager names on it, in pixels.
struct Standing {
  int client_x = 0, client_y = 0, width = 0, height = 0;
  int left = 0, right = 0, top = 0, bottom = 0;  // the frame's widths
  int OuterLeft() const { return client_x - left; }
  int OuterTop() const { return client_y - top; }
  int OuterRight() const { return client_x + width + right; }
  int OuterBottom() const { return client_y + height + bottom; }
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
  return out << "client " << s.width << "x" << s.height << " at " << s.client_x << ","
             << s.client_y << ", frame " << s.left << "/" << s.right << "/" << s.top << "/"
             << s.bottom;
}

class HoverWatchTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::remove(strokes);
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");
    ASSERT_NE(main = FindTitle("Zembrin"), 0u);
    ASSERT_NE(board = FindTitle("Jam - Google"), 0u);
  }

  Display* X() { return desktop->display(); }

  Standing Now() {
    Standing s;
    const Window w = static_cast<Window>(main);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(X(), w, &attributes) == 0) return s;
    Window child;
    XTranslateCoordinates(X(), w, attributes.root, 0, 0, &s.client_x, &s.client_y, &child);
    s.width = attributes.width;
    s.height = attributes.height;
    const std::vector<unsigned long> v =
        PropertyItemsIfThere(X(), w, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (v.size() == 4) {
      s.left = static_cast<int>(v[0]);
      s.right = static_cast<int>(v[1]);
      s.top = static_cast<int>(v[2]);
      s.bottom = static_cast<int>(v[3]);
    }
    return s;
  }

  // The left button pressed at `at`, carried by (dx, dy) in steps and let go there; then the
  // pointer goes back onto the board and the board to the front, should the window manager have
  // activated the main window.
  void DragAt(ScreenPoint at, int dx, int dy) {
    XTestFakeMotionEvent(X(), -1, at.x, at.y, CurrentTime);
    XFlush(X());
    std::this_thread::sleep_for(milliseconds(300));
    XTestFakeButtonEvent(X(), 1, True, CurrentTime);
    XFlush(X());
    for (int step = 1; step <= 20; ++step) {
      std::this_thread::sleep_for(milliseconds(30));
      XTestFakeMotionEvent(X(), -1, at.x + dx * step / 20, at.y + dy * step / 20, CurrentTime);
      XFlush(X());
    }
    std::this_thread::sleep_for(milliseconds(200));
    XTestFakeButtonEvent(X(), 1, False, CurrentTime);
    XFlush(X());
    std::this_thread::sleep_for(milliseconds(300));
    XTestFakeMotionEvent(X(), -1, kStart.x, kStart.y, CurrentTime);
    XFlush(X());
    desktop->ActivateWindow(board);
    EXPECT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
  }

  // Types the plus sign, a symbol of two strokes, and says how many strokes the board held before.
  std::size_t Plus() {
    const std::size_t before = SettledStrokes(strokes);
    Tap(*desktop, kPlus);
    EXPECT_GE(SettledStrokes(strokes, before + 2), before + 2);
    return before;
  }

  // Backspace, which takes the last record of the history off the board: the plus sign when the
  // drag was not taken for a stroke, one stroke of it otherwise.
  ::testing::AssertionResult BackspaceTakesThePlusOff(std::size_t before, const std::string& after) {
    Tap(*desktop, vk::kBack);
    std::this_thread::sleep_for(milliseconds(1500));
    const std::size_t left = ReadStrokes(strokes).size();
    if (left == before) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after a drag on " << after << " Backspace left "
                                         << left << " strokes, not " << before;
  }

  std::string strokes = TestFile("hover_watch_strokes.txt");
  WindowId main = 0;
  WindowId board = 0;
};

TEST_F(HoverWatchTest, ADragOnTheMainWindowWhereverItStandsIsNoStrokeOnTheBoard) {
  Tap(*desktop, k1);
  const Standing s = Now();
  ASSERT_GT(s.width, 0) << s;
  // Where the window stands at the start: its lowest client rows, its frame below and its left
  // column, beside the controls.
  struct Drag {
    const char* where;
    ScreenPoint at;
    int dx, dy;
  };
  const Drag at_the_start[] = {
      {"the lowest client rows", {s.client_x + 5, s.client_y + s.height - 3}, 30, 0},
      {"the frame below", {s.client_x + 5, s.OuterBottom() - 1}, 30, 0},
      {"the left column", {s.client_x + 1, s.client_y + 100}, 0, 30},
  };
  for (const Drag& d : at_the_start) {
    const std::size_t before = Plus();
    DragAt(d.at, d.dx, d.dy);
    EXPECT_TRUE(BackspaceTakesThePlusOff(before, d.where)) << s;
  }

  // Dragged by its title bar to the left and down, it stands elsewhere.
  std::size_t before = Plus();
  DragAt({(s.OuterLeft() + s.OuterRight()) / 2, s.client_y - std::max(1, s.top / 2)}, -500, 150);
  EXPECT_TRUE(BackspaceTakesThePlusOff(before, "the title bar")) << s;
  const Standing moved = Now();
  ASSERT_LT(moved.client_x, s.client_x - 300) << moved;
  const Drag moved_away[] = {
      {"the middle of the window where it was dragged",
       {moved.client_x + moved.width / 2, moved.client_y + 3}, 30, 0},
      {"the lowest client rows there", {moved.client_x + 5, moved.client_y + moved.height - 3},
       30, 0},
      {"the left column there", {moved.client_x + 1, moved.client_y + 100}, 0, 30},
  };
  for (const Drag& d : moved_away) {
    before = Plus();
    DragAt(d.at, d.dx, d.dy);
    EXPECT_TRUE(BackspaceTakesThePlusOff(before, d.where)) << moved;
  }
}

}  // namespace
}  // namespace zembrin
