// The main window's place on the real desktop, under whichever window manager the session runs:
// the window stands by its frame, whole at the right edge of the screen with the frame's top
// 500 twips (33 pixels) below the top of the screen, and keeps that place when "Help" makes it
// taller and shorter again.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/x11/ewmh.h"
#include "platform/x11/x11_desktop.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;

// A screen tall enough for the taller window, frame and all, under every window manager tried:
// on a lower one a window manager moves the window up to keep it whole.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The window's client area and its frame on the screen, in pixels.
struct Placement {
  int client_x = 0, client_y = 0, width = 0, height = 0;
  int frame_left = 0, frame_right = 0, frame_top = 0, frame_bottom = 0;
  int FrameLeftEdge() const { return client_x - frame_left; }
  int FrameRightEdge() const { return client_x + width + frame_right; }
  int FrameTopEdge() const { return client_y - frame_top; }
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "client " << p.width << "x" << p.height << " at " << p.client_x << ","
             << p.client_y << ", frame from " << p.FrameLeftEdge() << "," << p.FrameTopEdge()
             << " to the right edge " << p.FrameRightEdge();
}

class WindowPlaceTest : public SessionTest {
 protected:
  WindowPlaceTest() : SessionTest(kWidth, kHeight) {}

  Display* X() { return desktop->display(); }

  // Where the window stands now: its client area as the X server has it, and the frame the
  // window manager names on it.
  Placement Now(WindowId window) {
    Placement p;
    const Window w = static_cast<Window>(window);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(X(), w, &attributes) == 0) return p;
    Window child;
    XTranslateCoordinates(X(), w, attributes.root, 0, 0, &p.client_x, &p.client_y, &child);
    p.width = attributes.width;
    p.height = attributes.height;
    const std::vector<unsigned long> v =
        PropertyItemsIfThere(X(), w, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (v.size() == 4) {
      p.frame_left = static_cast<int>(v[0]);
      p.frame_right = static_cast<int>(v[1]);
      p.frame_top = static_cast<int>(v[2]);
      p.frame_bottom = static_cast<int>(v[3]);
    }
    return p;
  }

  // Waits until the window is `height` twips high, then until it has stood still for half a
  // second (a window manager may move it after the new size), and says where it stands.
  Placement SettledAt(WindowId window, int height) {
    Placement p;
    EXPECT_TRUE(session.WaitForWindows([&] {
      p = Now(window);
      return p.height == height / 15;
    })) << p;
    Placement before;
    WaitFor([&] {
      before = Now(window);
      std::this_thread::sleep_for(milliseconds(500));
      p = Now(window);
      return p.client_x == before.client_x && p.client_y == before.client_y;
    });
    return p;
  }

  void ExpectWholeAtTheRightEdge33PixelsDown(const Placement& p, const std::string& when) {
    EXPECT_EQ(p.width, 4545 / 15) << when << ": " << p;
    EXPECT_EQ(p.FrameRightEdge(), kWidth) << when << ": " << p;
    EXPECT_EQ(p.FrameTopEdge(), 500 / 15) << when << ": " << p;
  }

  void ClickHelp(WindowId main) {
    const Placement p = Now(main);
    // "Help" lies on the window itself, 3840, 4800 twips from the client area's corner, 495 square.
    const int x = p.client_x + (3840 + 495 / 2) / 15;
    const int y = p.client_y + (4800 + 495 / 2) / 15;
    // The program moves the cursor to the pen now and then while it starts writing: the click
    // waits until the cursor has rested on the button for a second.
    ScreenPoint at;
    EXPECT_TRUE(WaitFor(
        [&] {
          desktop->SetCursorPos(x, y);
          std::this_thread::sleep_for(milliseconds(1000));
          return desktop->GetCursorPos(at) && at == ScreenPoint{x, y};
        },
        std::chrono::seconds(15)));
    XTestFakeButtonEvent(X(), 1, True, CurrentTime);
    XTestFakeButtonEvent(X(), 1, False, CurrentTime);
    XFlush(X());
  }
};

TEST_F(WindowPlaceTest, TheFrameStandsWholeAtTheRightEdgeAndKeepsItsTopWhenTheWindowGrows) {
  const std::string strokes = TestFile("window_place_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {600, 400}), "");
  const WindowId main = FindTitle("Zembrin");
  ASSERT_NE(main, 0u);
  Placement p;
  EXPECT_TRUE(session.WaitForWindows([&] {
    p = Now(main);
    return p.FrameRightEdge() == kWidth && p.FrameTopEdge() == 500 / 15;
  })) << session.WindowManager() << ": " << p;
  ExpectWholeAtTheRightEdge33PixelsDown(p, "at the start");
  // For a person to look at: ZEMBRIN_SCREENSHOT=FILE.png keeps a picture of the screen.
  if (const char* shot = std::getenv("ZEMBRIN_SCREENSHOT")) {
    const std::string command = std::string("import -window root ") + shot;
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  ClickHelp(main);
  ExpectWholeAtTheRightEdge33PixelsDown(SettledAt(main, 11070), "taller after \"Help\"");
  ClickHelp(main);
  ExpectWholeAtTheRightEdge33PixelsDown(SettledAt(main, 7275), "shorter after \"Help\" again");
}

}  // namespace
}  // namespace zembrin
