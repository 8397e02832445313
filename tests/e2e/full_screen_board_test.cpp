// The program's windows in front of a board shown full screen, as a teacher shows it on a projector:
// with the board full screen and active, the main window, the stopwatch and the pressed-key
// display stay in sight; when the user turns to another window the program steps aside without
// taking the board along, and it comes back in front of the full-screen board with it.
#include <gtest/gtest.h>

#include "shared/form1.h"
// The X headers after the test framework and the forms: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/ewmh.h"
#include "program_actions.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr ScreenPoint kStart{400, 300};

class FullScreenBoardTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (HasFatalFailure()) return;
    strokes = TestFile("full_screen_strokes.txt");
    std::filesystem::remove(strokes);
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");
    board = FindTitle("Jam - Google");
    main = FindTitle("Zembrin");
    // A window manager that maximises the board as it maps it (metacity) may tell of a start
    // that has not happened: the board is brought to the front once more, and the board watch
    // given its second.
    desktop->ActivateWindow(board);
    ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
    std::this_thread::sleep_for(milliseconds(1200));
  }

  Display* X() { return desktop->display(); }

  void ClickAt(ScreenPoint p) {
    desktop->SetCursorPos(p.x, p.y);
    ScreenPoint now;
    WaitFor([&] { return desktop->GetCursorPos(now) && now == p; });
    std::this_thread::sleep_for(milliseconds(100));
    XTestFakeButtonEvent(X(), 1, True, CurrentTime);
    XTestFakeButtonEvent(X(), 1, False, CurrentTime);
    XFlush(X());
  }

  // Clicks a button of the main window and waits until the program has given the board back.
  void ClickAndBackToBoard(const std::string& button) {
    ClickAt(MainControl(*desktop, main, button));
    SettledStrokes(strokes);
    WaitFor([&] { return desktop->ForegroundWindow() == board; }, seconds(3));
  }

  WindowId ClientAt(ScreenPoint p) { return zembrin::ClientAt(*desktop, p); }
  ScreenPoint Centre(WindowId window) { return zembrin::Centre(*desktop, window); }

  // How many pixels of the colour of the pressed-key display's letters show in its area.
  int GreyPixelsOn(WindowId strip) {
    XWindowAttributes a{};
    XGetWindowAttributes(X(), static_cast<Window>(strip), &a);
    const ScreenPoint corner = OnWindow(*desktop, strip, 0, 0);
    XImage* image =
        XGetImage(X(), DefaultRootWindow(X()), corner.x, corner.y, static_cast<unsigned>(a.width),
                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    int grey = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        if ((XGetPixel(image, x, y) & 0xFFFFFF) == 0x808080) ++grey;
      }
    }
    XDestroyImage(image);
    return grey;
  }

  bool Minimised(WindowId window) {
    return PropertyValueIfThere(X(), static_cast<Window>(window), "WM_STATE",
                                XInternAtom(X(), "WM_STATE", False)) == IconicState;
  }

  // The board, in front, goes full screen as a browser does on F11; it is not activated again.
  void BoardFullScreenInFront() {
    ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
    session.ShowFullScreen(board);
    ASSERT_TRUE(session.WaitForWindows([&] { return session.FullScreen(board); }));
    ASSERT_EQ(desktop->ForegroundWindow(), board);
  }

  bool SkipsTaskBar(WindowId window) {
    return std::ranges::count(PropertyItemsIfThere(X(), static_cast<Window>(window),
                                                   "_NET_WM_STATE", XA_ATOM, 64),
                              XInternAtom(X(), "_NET_WM_STATE_SKIP_TASKBAR", False)) > 0;
  }

  bool MainInSight() { return ClientAt(Centre(main)) == main; }

  std::string strokes;
  WindowId board = 0;
  WindowId main = 0;
};

TEST_F(FullScreenBoardTest, TheProgramsWindowsStayInFrontAndStepAsideWithoutTheBoard) {
  // "Help" opens the lower panel, which holds "Timer" (the stopwatch) and "Show" (the
  // pressed-key display).
  ClickAndBackToBoard("Command10");
  ASSERT_TRUE(WaitFor([&] {
    XWindowAttributes a;
    return XGetWindowAttributes(X(), static_cast<Window>(main), &a) != 0 && a.height == 11070 / 15;
  }));
  ClickAndBackToBoard("Command62");
  WindowId stopwatch = 0;
  ASSERT_TRUE(WaitFor([&] { return (stopwatch = FindTitle("Timer")) != 0; }));
  const std::vector<WindowId> before = desktop->TopLevelWindows();
  ClickAndBackToBoard("Command38");
  WindowId strip = 0;
  ASSERT_TRUE(WaitFor([&] {
    for (WindowId w : desktop->TopLevelWindows()) {
      if (std::ranges::count(before, w) == 0) strip = w;
    }
    return strip != 0;
  }));

  ASSERT_NO_FATAL_FAILURE(BoardFullScreenInFront());
  const auto all_in_sight = [&] {
    return ClientAt(Centre(main)) == main && ClientAt(Centre(stopwatch)) == stopwatch &&
           GreyPixelsOn(strip) > 0;
  };
  EXPECT_TRUE(session.WaitForWindows(all_in_sight, seconds(5)))
      << "at the main window's centre: " << ClientAt(Centre(main)) << " (main " << main
      << ", board " << board << "); at the stopwatch's: " << ClientAt(Centre(stopwatch))
      << " (" << stopwatch << "); the strip's letters: " << GreyPixelsOn(strip);

  // The user turns to another window: the program minimises its main window, and only that.
  session.Spawn({ZEMBRIN_TEST_BOARD, TestFile("full_screen_other.txt"), "Notes"});
  const WindowId other = session.WaitForWindowTitled(*desktop, "Notes");
  ASSERT_NE(other, 0u);
  desktop->ActivateWindow(other);
  ASSERT_TRUE(session.WaitForWindows([&] { return Minimised(main); }));
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_FALSE(Minimised(board));
  EXPECT_TRUE(session.FullScreen(board));

  // Back to the board, still full screen: the main window comes back in front of it.
  desktop->ActivateWindow(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return !Minimised(main); }));
  EXPECT_TRUE(session.FullScreen(board));
  EXPECT_TRUE(session.WaitForWindows([&] { return ClientAt(Centre(main)) == main; }, seconds(5)))
      << "at the main window's centre: " << ClientAt(Centre(main));
}

TEST_F(FullScreenBoardTest, AMinimiseOfTheMainWindowLeavesTheFullScreenBoardAlone) {
  // Full screen and back, as F11 twice: the main window keeps its task-bar entry.
  ASSERT_NO_FATAL_FAILURE(BoardFullScreenInFront());
  EXPECT_TRUE(session.WaitForWindows([&] { return MainInSight(); }, seconds(5)))
      << "at the main window's centre: " << ClientAt(Centre(main));
  session.LeaveFullScreen(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return !session.FullScreen(board); }));
  EXPECT_TRUE(session.WaitForWindows([&] { return !SkipsTaskBar(main); }, seconds(5)));

  // Another window in front and back: the main window comes back in front of the board.
  session.Spawn({ZEMBRIN_TEST_BOARD, TestFile("full_screen_notes.txt"), "Notes"});
  const WindowId other = session.WaitForWindowTitled(*desktop, "Notes");
  ASSERT_NE(other, 0u);
  desktop->ActivateWindow(other);
  ASSERT_TRUE(session.WaitForWindows([&] { return Minimised(main); }));
  desktop->ActivateWindow(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return !Minimised(main); }));
  EXPECT_TRUE(session.WaitForWindows([&] { return MainInSight(); }, seconds(5)))
      << "at the main window's centre: " << ClientAt(Centre(main));

  // Full screen again, and another program asks the window manager to minimise the main window
  // (as its title button does): the board stays shown, full screen. (A window manager that
  // focuses the main window as it comes back (xfwm4) leaves the board to the user's click.)
  desktop->ActivateWindow(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
  ASSERT_NO_FATAL_FAILURE(BoardFullScreenInFront());
  ASSERT_TRUE(session.WaitForWindows([&] { return MainInSight(); }, seconds(5)));
  // The window manager's answer is told by the WM_STATE it sets, heard as an event: the program
  // may bring the main window back a few milliseconds after it was minimised.
  Display* watch = XOpenDisplay(nullptr);
  ASSERT_NE(watch, nullptr);
  for (WindowId w : {main, board}) XSelectInput(watch, static_cast<Window>(w), PropertyChangeMask);
  XSync(watch, False);
  XIconifyWindow(X(), static_cast<Window>(main), DefaultScreen(X()));
  XFlush(X());
  const Atom wm_state = XInternAtom(watch, "WM_STATE", False);
  bool answered = false;
  const bool heard = session.WaitForWindows([&] {
    while (!answered && XPending(watch) > 0) {
      XEvent event;
      XNextEvent(watch, &event);
      answered = event.type == PropertyNotify && event.xproperty.atom == wm_state;
    }
    return answered;
  });
  XCloseDisplay(watch);
  ASSERT_TRUE(heard) << "the window manager did not minimise either window";
  EXPECT_TRUE(session.WaitForWindows(
      [&] { return !Minimised(board) && ClientAt(Centre(board)) == board; }, seconds(5)))
      << "the board is minimised: " << Minimised(board);
  EXPECT_TRUE(session.FullScreen(board));
}

}  // namespace
}  // namespace zembrin
