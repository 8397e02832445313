// What a window has asked of the window manager to stand in front of a full-screen board lasts as
// long as the window: a window made later, even where a destroyed one stood in memory (as a
// form's window closed and opened again may), stands in front of the board afresh.
#include <gtest/gtest.h>

#include <QWidget>
#include <cstddef>
#include <new>

#include "platform/qt/qt_stacking.h"
#include "qt_session_test.h"
// After Qt, whose names the X headers would otherwise hide.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zembrin {
namespace {

class StackingStateTest : public QtSessionTest {
 protected:
  StackingStateTest() : QtSessionTest("stacking_state_test") {}
};

// The window `window` is transient for, as the window manager reads it; 0 for none.
Window TransientFor(Display* display, WId window) {
  Window owner = 0;
  if (XGetTransientForHint(display, static_cast<Window>(window), &owner) == 0) return 0;
  return owner;
}

TEST_F(StackingStateTest, AWindowMadeWhereADestroyedOneStoodStandsInFrontOfTheBoardAfresh) {
  Display* display = OwnWindowsDisplay();
  ASSERT_NE(display, nullptr);
  const Window board =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
  // Each window in turn in the same memory, so that the second has the address of the first.
  alignas(QWidget) std::byte storage[sizeof(QWidget)];
  for (const char* which : {"first", "second"}) {
    SCOPED_TRACE(which);
    auto* window = new (storage) QWidget;
    StandInFrontOf(*window, static_cast<WindowId>(board));
    EXPECT_EQ(TransientFor(display, window->winId()), board);
    window->~QWidget();
  }
  XDestroyWindow(display, board);
  XSync(display, False);
}

}  // namespace
}  // namespace zembrin
