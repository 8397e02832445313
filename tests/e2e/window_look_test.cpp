// What the real windows show, read back from the screen and from the hints the window manager
// gets: exact button colours, the help drawing on the lower panel, and the window frames.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

#include "platform/x11/ewmh.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_errors.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

constexpr unsigned long kMwmFunctionsFlag = 1;
constexpr unsigned long kMwmFuncMinimize = 0x08;
constexpr unsigned long kMwmFuncMaximize = 0x10;

struct Rgb8 {
  int r, g, b;
  bool operator==(const Rgb8&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb8& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class WindowLookTest : public SessionTest {
 protected:
  Display* display() { return desktop->display(); }

  // The client area's top left on the screen.
  void Origin(WindowId window, int* x, int* y) {
    XWindowAttributes a;
    XGetWindowAttributes(display(), static_cast<Window>(window), &a);
    Window child;
    XTranslateCoordinates(display(), static_cast<Window>(window), a.root, 0, 0, x, y, &child);
  }

  int Height(WindowId window) {
    XWindowAttributes a;
    XGetWindowAttributes(display(), static_cast<Window>(window), &a);
    return a.height;
  }

  // The screen's pixels in a rectangle, row by row.
  std::vector<Rgb8> Pixels(int left, int top, int width, int height) {
    std::vector<Rgb8> pixels;
    XErrorTrap trap(display());
    XImage* image = XGetImage(display(), DefaultRootWindow(display()), left, top,
                              static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        const unsigned long p = XGetPixel(image, i, j);
        pixels.push_back({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                          static_cast<int>(p & 0xFF)});
      }
    }
    XDestroyImage(image);
    return pixels;
  }

  Rgb8 Pixel(int x, int y) {
    const std::vector<Rgb8> p = Pixels(x, y, 1, 1);
    return p.empty() ? Rgb8{-1, -1, -1} : p[0];
  }

  // The window's _MOTIF_WM_HINTS: flags and functions; false when it has none.
  bool MotifFunctions(WindowId window, unsigned long* flags, unsigned long* functions) {
    const std::vector<unsigned long> values =
        PropertyItemsIfThere(display(), static_cast<Window>(window), "_MOTIF_WM_HINTS",
                             XInternAtom(display(), "_MOTIF_WM_HINTS", False), 5);
    if (values.size() < 2) return false;
    *flags = values[0];
    *functions = values[1];
    return true;
  }

  // Whether the window manager was told the window's size is fixed.
  bool FixedSize(WindowId window) {
    XSizeHints hints{};
    long supplied = 0;
    XErrorTrap trap(display());
    if (XGetWMNormalHints(display(), static_cast<Window>(window), &hints, &supplied) == 0) {
      return false;
    }
    return (hints.flags & PMinSize) != 0 && (hints.flags & PMaxSize) != 0 &&
           hints.min_width == hints.max_width && hints.min_height == hints.max_height;
  }

  void Click(int x, int y) {
    desktop->SetCursorPos(x, y);
    desktop->LeftButtonDown();
    desktop->LeftButtonUp();
  }
};

TEST_F(WindowLookTest, ControlsShowTheirColoursTheHelpDrawingAndTheirFrames) {
  const std::string strokes = TestFile("window_look_strokes.txt");
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {400, 300}), "");
  const WindowId main = FindWindowTitled(*desktop, "Zembrin");
  ASSERT_NE(main, 0u);
  int x = 0, y = 0;
  Origin(main, &x, &y);
  // A coloured button shows exactly its colour, not a paler gradient: inside its border, away
  // from its caption.
  struct Swatch {
    const char* name;
    int left, top;  // twips in the window
    Rgb8 colour;
  };
  for (const Swatch& s : {Swatch{"Stop", 1440, 120, {255, 128, 128}},
                          Swatch{"Help", 3840, 4800, {255, 255, 192}},
                          Swatch{"Clear memory", 1440, 5400, {255, 255, 192}},
                          Swatch{"En <--> BG", 240, 4800, {255, 192, 128}}}) {
    Rgb8 seen{};
    EXPECT_TRUE(WaitFor([&] {
      seen = Pixel(x + s.left / 15 + 3, y + s.top / 15 + 3);
      return seen == s.colour;
    })) << s.name << " shows " << seen << ", not " << s.colour;
  }
  // The main window can be minimised but asks for no maximise.
  unsigned long flags = 0, functions = 0;
  ASSERT_TRUE(MotifFunctions(main, &flags, &functions));
  EXPECT_NE(flags & kMwmFunctionsFlag, 0u);
  EXPECT_EQ(functions & kMwmFuncMaximize, 0u);
  EXPECT_NE(functions & kMwmFuncMinimize, 0u);

  // "Help" opens the lower panel with the help drawing: light text on the dark panel where
  // each label stands, the two pictures on white, and the red guide lines.
  Click(x + 3840 / 15 + 10, y + 4800 / 15 + 10);
  ASSERT_TRUE(WaitFor([&] { return Height(main) == 11070 / 15; }, std::chrono::seconds(10)));
  Origin(main, &x, &y);
  const int panel = y + 5880 / 15;
  struct Place {
    const char* what;
    int left, top, width, height;  // twips on the panel
  };
  auto light_share = [&](const Place& p) {
    const std::vector<Rgb8> pixels =
        Pixels(x + p.left / 15, panel + p.top / 15, p.width / 15, p.height / 15);
    int light = 0;
    for (const Rgb8& c : pixels) light += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
    return pixels.empty() ? 0.0 : static_cast<double>(light) / static_cast<double>(pixels.size());
  };
  for (const Place& label : {Place{"Upper index", 240, 870, 900, 240},
                             Place{"Lower index", 2400, 870, 900, 240},
                             Place{"on the line", 240, 2130, 700, 240},
                             Place{"below the line", 1440, 2130, 900, 240},
                             Place{"after the line ", 2760, 2130, 900, 240},
                             Place{"line", 240, 2610, 300, 240}}) {
    double share = 0;
    EXPECT_TRUE(WaitFor([&] {
      share = light_share(label);
      return share > 0.02 && share < 0.6;
    })) << label.what << ": " << share << " of its place is text";
  }
  for (const Place& picture : {Place{"the upper-index picture", 240, 1140, 1335, 735},
                               Place{"the lower-index picture", 2400, 1140, 1335, 735}}) {
    EXPECT_GT(light_share(picture), 0.7) << picture.what;
  }
  for (const int guide_top : {2040, 2520}) {
    EXPECT_EQ(Pixel(x + 2000 / 15, panel + guide_top / 15), (Rgb8{255, 0, 0})) << guide_top;
  }
  // The selected speed shows a dark mark in its white circle: "Fast Internet" at start-up.
  {
    const std::vector<Rgb8> mark = Pixels(x + 2280 / 15, panel + 3720 / 15, 20, 20);
    int dark = 0;
    for (const Rgb8& c : mark) dark += c.r < 80 && c.g < 80 && c.b < 80 ? 1 : 0;
    int white = 0;
    for (const Rgb8& c : mark) white += c.r > 230 && c.g > 230 && c.b > 230 ? 1 : 0;
    EXPECT_GT(white, 10);
    EXPECT_GT(dark, 4);
  }

  // "Timer" on the lower panel opens the stopwatch: a fixed frame without minimise or maximise.
  Click(x + 2280 / 15 + 10, panel + 3120 / 15 + 10);
  WindowId stopwatch = 0;
  ASSERT_TRUE(WaitFor([&] { return (stopwatch = FindWindowTitled(*desktop, "Timer")) != 0; }));
  EXPECT_TRUE(WaitFor([&] { return FixedSize(stopwatch); }));
  ASSERT_TRUE(MotifFunctions(stopwatch, &flags, &functions));
  EXPECT_EQ(functions & (kMwmFuncMaximize | kMwmFuncMinimize), 0u);
}

}  // namespace
}  // namespace zembrin
