// The windows' places and frames on the real desktop, under whichever window manager the session
// runs: the main window stands by its frame, whole at the right edge of the screen with the
// frame's top 500 twips (33 pixels) below the top of the screen, and keeps that place when "Help"
// makes it taller and shorter again; on a screen too low for the taller window its title bar stays
// on the screen, every button of the lower panel within reach, and it comes back to its place.
// The side windows stand centred on the screen, frame included, and no window of a fixed size can
// be maximised.
#include <gtest/gtest.h>

#include "program_actions.h"
// The X headers after the test framework and the forms: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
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
  int FrameBottomEdge() const { return client_y + height + frame_bottom; }
  bool operator==(const Placement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "client " << p.width << "x" << p.height << " at " << p.client_x << ","
             << p.client_y << ", frame from " << p.FrameLeftEdge() << "," << p.FrameTopEdge()
             << " to the right edge " << p.FrameRightEdge();
}

class WindowPlaceTest : public SessionTest {
 protected:
  explicit WindowPlaceTest(int width = kWidth, int height = kHeight)
      : SessionTest(width, height), screen_width(width), screen_height(height) {}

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
      highest_frame_top = std::min(highest_frame_top, p.FrameTopEdge());
    }
    return p;
  }

  // Waits until the window is `height` twips high, then until it has stood still for half a
  // second (a window manager may move it after the new size), and says where it stands.
  Placement SettledAt(WindowId window, int height) {
    return Settled(window, [&](const Placement& p) { return p.height == height / 15; });
  }
  Placement Settled(WindowId window, const std::function<bool(const Placement&)>& sized) {
    Placement p;
    EXPECT_TRUE(session.WaitForWindows([&] {
      p = Now(window);
      return sized(p);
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
    EXPECT_EQ(p.FrameRightEdge(), screen_width) << when << ": " << p;
    EXPECT_EQ(p.FrameTopEdge(), 500 / 15) << when << ": " << p;
  }

  void ClickHelp(WindowId main) {
    const Placement p = Now(main);
    // "Help" lies on the window itself, 3840, 4800 twips from the client area's corner, 495 square.
    Click({p.client_x + (3840 + 495 / 2) / 15, p.client_y + (4800 + 495 / 2) / 15});
  }

  // Clicks `times` at `at`. The program moves the cursor to the pen now and then while it starts
  // writing and when the board comes back: the click waits until the cursor has rested there for
  // a second.
  void Click(ScreenPoint at, int times = 1) {
    ScreenPoint now;
    EXPECT_TRUE(WaitFor(
        [&] {
          desktop->SetCursorPos(at.x, at.y);
          std::this_thread::sleep_for(milliseconds(1000));
          return desktop->GetCursorPos(now) && now == at;
        },
        std::chrono::seconds(15)));
    for (int i = 0; i < times; ++i) {
      XTestFakeButtonEvent(X(), 1, True, CurrentTime);
      XTestFakeButtonEvent(X(), 1, False, CurrentTime);
      XFlush(X());
      std::this_thread::sleep_for(milliseconds(60));
    }
  }

  // With "Help" open, every button of the lower panel shows whole on the screen, in the main
  // window, where a click reaches it: its top and bottom rows at its middle.
  void ExpectLowerPanelWithinReach(WindowId main) {
    const char* const buttons[][2] = {{"Command32", "->F8"},       {"Command33", "->F9"},
                                      {"Command34", "->F10"},      {"Command38", "Show"},
                                      {"Command62", "Timer"},      {"Option1", "Slow Internet"},
                                      {"Option2", "Fast Internet"}};
    for (const auto& [name, caption] : buttons) {
      const ScreenRect box = MainControlBox(*desktop, main, name);
      const int x = box.left + box.width / 2;
      for (const int y : {box.top, box.top + box.height - 1}) {
        EXPECT_TRUE(y >= 0 && y < screen_height && ClientAt(*desktop, {x, y}) == main)
            << "\"" << caption << "\" out of reach at " << x << "," << y << " on a screen "
            << screen_height << " px high: " << Now(main);
      }
    }
  }

  // The actions the window manager names for the window, when it names any.
  std::vector<std::string> AllowedActions(WindowId window) {
    std::vector<std::string> names;
    for (unsigned long atom : PropertyItemsIfThere(X(), static_cast<Window>(window),
                                                   "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
      if (char* name = XGetAtomName(X(), static_cast<Atom>(atom))) {
        names.emplace_back(name);
        XFree(name);
      }
    }
    return names;
  }

  // Whether the window manager was told the window keeps the size it has.
  bool FixedAt(WindowId window, const Placement& p) {
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(X(), static_cast<Window>(window), &hints, &supplied) == 0) return false;
    return (hints.flags & PMinSize) != 0 && (hints.flags & PMaxSize) != 0 &&
           hints.min_width == p.width && hints.max_width == p.width &&
           hints.min_height == p.height && hints.max_height == p.height;
  }

  // A window of a fixed size: the window manager offers no maximise, and a double click on its
  // title bar, which maximises a window under each window manager tried, changes nothing.
  void ExpectNoMaximise(WindowId window, const std::string& what) {
    const Placement before = Settled(window, [](const Placement& p) { return p.frame_top > 0; });
    EXPECT_TRUE(FixedAt(window, before)) << what;
    for (const std::string& action : AllowedActions(window)) {
      EXPECT_EQ(action.find("MAXIMIZE"), std::string::npos) << what << " offers " << action;
    }
    Click({(before.FrameLeftEdge() + before.FrameRightEdge()) / 2,
           before.client_y - before.frame_top / 2},
          2);
    Placement after;
    EXPECT_FALSE(session.WaitForWindows(
        [&] { return (after = Now(window)) != before || session.Maximised(window); },
        milliseconds(1500)))
        << what << ": " << before << " became " << after;
  }

  const int screen_width;
  const int screen_height;
  // The highest the top of a frame has stood on the screen while the test looked.
  int highest_frame_top = kHeight;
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

// A screen too low for the taller window with its frame.
class LowScreenPlaceTest : public WindowPlaceTest {
 protected:
  LowScreenPlaceTest() : WindowPlaceTest(1366, 768) {}
};

TEST_F(LowScreenPlaceTest, HelpKeepsTheTitleBarOnTheScreenAndTheWindowComesBackToItsPlace) {
  const std::string strokes = TestFile("window_place_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {600, 400}), "");
  const WindowId main = FindTitle("Zembrin");
  ASSERT_NE(main, 0u);
  ExpectWholeAtTheRightEdge33PixelsDown(SettledAt(main, 6705), "at the start");

  // Taller: as tall as the screen holds it, the whole lower panel in it, the frame on the screen.
  ClickHelp(main);
  const Placement tall = Settled(main, [](const Placement& p) { return p.height > 447; });
  EXPECT_GE(tall.height, (5880 + 4695) / 15) << tall;
  EXPECT_GE(tall.FrameTopEdge(), 0) << tall;
  EXPECT_LE(tall.FrameBottomEdge(), screen_height) << tall;
  ExpectLowerPanelWithinReach(main);
  ClickHelp(main);
  ExpectWholeAtTheRightEdge33PixelsDown(SettledAt(main, 7275), "shorter after \"Help\" again");
  EXPECT_GE(highest_frame_top, 0) << "the title bar went above the screen";
}

// The lowest screen on which the window with "Help" open keeps every button within reach under
// each window manager tried, whose frame and task bar take their share of it.
class LowestScreenPlaceTest : public WindowPlaceTest {
 protected:
  LowestScreenPlaceTest() : WindowPlaceTest(1366, 720) {}
};

TEST_F(LowestScreenPlaceTest, HelpKeepsEveryButtonWithinReach) {
  const std::string strokes = TestFile("window_place_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {600, 400}), "");
  const WindowId main = FindTitle("Zembrin");
  ASSERT_NE(main, 0u);
  ExpectWholeAtTheRightEdge33PixelsDown(SettledAt(main, 6705), "at the start");
  ClickHelp(main);
  const Placement tall = Settled(main, [](const Placement& p) { return p.height > 447; });
  EXPECT_GE(tall.FrameTopEdge(), 0) << tall;
  ExpectLowerPanelWithinReach(main);
}

// The screen of the side windows' own tests.
class SideWindowPlaceTest : public WindowPlaceTest {
 protected:
  SideWindowPlaceTest() : WindowPlaceTest(1280, 800) {}

  void ExpectCentredAcross(const Placement& p, const std::string& what) {
    EXPECT_NEAR(p.FrameLeftEdge() + p.FrameRightEdge(), screen_width, 4) << what << ": " << p;
  }
  void ExpectCentredDown(const Placement& p, const std::string& what) {
    EXPECT_NEAR(p.FrameTopEdge() + p.FrameBottomEdge(), screen_height, 4) << what << ": " << p;
  }
};

TEST_F(SideWindowPlaceTest, SideWindowsStandCentredFrameIncludedAndNoFixedWindowCanBeMaximised) {
  const std::string strokes = TestFile("window_place_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {400, 300}), "");
  const WindowId main = FindTitle("Zembrin");
  ASSERT_NE(main, 0u);
  ExpectNoMaximise(main, "the main window");

  auto open = [&](const char* button, const char* title) {
    Click(MainControl(*desktop, main, button));
    return session.WaitForWindowTitled(*desktop, title, std::chrono::seconds(15));
  };
  auto settled = [&](WindowId window) {
    return Settled(window, [](const Placement& p) { return p.frame_top > 0; });
  };
  // The limits dialogs, centred both ways; the integral's keeps its size, the sum's may change.
  const WindowId integral = open("Command58", "Definite integral");
  ASSERT_NE(integral, 0u);
  ExpectCentredAcross(settled(integral), "the integral's limits");
  ExpectCentredDown(settled(integral), "the integral's limits");
  ExpectNoMaximise(integral, "the integral's limits");
  const WindowId sum = open("Command59", "Sum");
  ASSERT_NE(sum, 0u);
  ExpectCentredAcross(settled(sum), "the sum's limits");
  ExpectCentredDown(settled(sum), "the sum's limits");

  // The stopwatch, on the lower panel: centred across, its frame's top 500 twips down.
  ClickHelp(main);
  SettledAt(main, 11070);
  const WindowId stopwatch = open("Command62", "Timer");
  ASSERT_NE(stopwatch, 0u);
  const Placement p = settled(stopwatch);
  ExpectCentredAcross(p, "the stopwatch");
  EXPECT_EQ(p.FrameTopEdge(), 500 / 15) << p;
  ExpectNoMaximise(stopwatch, "the stopwatch");
}

}  // namespace
}  // namespace zembrin
