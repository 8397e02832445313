// The real program's main window shows the palette with the pictures the program draws.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_errors.h"
#include "session_test.h"
#include "shared/palette_layout.h"
#include "x_session.h"

namespace zembrin {
namespace {

class PaletteViewTest : public SessionTest {
 protected:
  // The share of white and of dark pixels inside a button, its border left out, as the screen
  // shows it.
  void Inks(Window window, const PaletteEntry& e, double* white, double* dark) {
    Display* d = desktop->display();
    XWindowAttributes a;
    XGetWindowAttributes(d, window, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(d, window, a.root, 0, 0, &x, &y, &child);
    const int inset = 6;
    const int left = x + e.left / 15 + inset;
    const int top = y + e.top / 15 + inset;
    const int size = 495 / 15 - 2 * inset;
    XImage* image = XGetImage(d, a.root, left, top, static_cast<unsigned>(size),
                              static_cast<unsigned>(size), AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    int whites = 0, darks = 0;
    for (int j = 0; j < size; ++j) {
      for (int i = 0; i < size; ++i) {
        const unsigned long p = XGetPixel(image, i, j);
        const unsigned long r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (r > 200 && g > 200 && b > 200) ++whites;
        if (r < 90 && g < 90 && b < 90) ++darks;
      }
    }
    XDestroyImage(image);
    *white = static_cast<double>(whites) / (size * size);
    *dark = static_cast<double>(darks) / (size * size);
  }
};

TEST_F(PaletteViewTest, TheMainWindowShowsThePaletteWithItsPictures) {
  const std::string strokes = TestFile("palette_view_strokes.txt");
  const pid_t board_process = session.Spawn({ZEMBRIN_TEST_BOARD, strokes});
  WindowId board = 0;
  ASSERT_NE(board = session.WaitForWindowTitled(*desktop, "Jam - Google"), 0u);
  const pid_t program = session.Spawn({ZEMBRIN_PROGRAM});
  WindowId main = 0;
  ASSERT_NE(main = session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
  // Writing starts with the board in front, and the start panel leaves the palette visible.
  desktop->ActivateWindow(board);
  for (const char* name : {"Command8", "Command18", "Command36", "Command59"}) {
    SCOPED_TRACE(name);
    const PaletteEntry* entry = nullptr;
    for (const PaletteEntry& e : kPaletteEntries) {
      if (std::string(e.name) == name) entry = &e;
    }
    ASSERT_NE(entry, nullptr);
    double white = 0, dark = 0;
    // A white button with a black drawing on it.
    EXPECT_TRUE(WaitFor(
        [&] {
          Inks(static_cast<Window>(main), *entry, &white, &dark);
          return white > 0.4 && dark > 0.03;
        },
        std::chrono::seconds(5)))
        << "white " << white << " dark " << dark;
  }
  // "Help" opens the lower panel, whose "Show" opens the pressed-key strip: a small window
  // without a frame.
  XWindowAttributes a;
  int x = 0, y = 0;
  Window child;
  XGetWindowAttributes(desktop->display(), static_cast<Window>(main), &a);
  XTranslateCoordinates(desktop->display(), static_cast<Window>(main), a.root, 0, 0, &x, &y,
                        &child);
  auto click = [&](int left_twips, int top_twips) {
    desktop->SetCursorPos(x + left_twips / 15 + 10, y + top_twips / 15 + 10);
    desktop->LeftButtonDown();
    desktop->LeftButtonUp();
  };
  click(3840, 4800);
  ASSERT_TRUE(session.WaitForWindows([&] {
    XGetWindowAttributes(desktop->display(), static_cast<Window>(main), &a);
    return a.height == 11070 / 15;
  }));
  click(240, 5880 + 3120);
  EXPECT_TRUE(session.WaitForWindows([&] {
    for (WindowId w : desktop->TopLevelWindows()) {
      XWindowAttributes s;
      if (XGetWindowAttributes(desktop->display(), static_cast<Window>(w), &s) != 0 &&
          s.map_state == IsViewable && s.width == 4125 / 15 && s.height == 825 / 15) {
        return true;
      }
    }
    return false;
  }));
  // For a look by eye: ZEMBRIN_PALETTE_SHOT names a PPM file that gets the main window.
  if (const char* shot = std::getenv("ZEMBRIN_PALETTE_SHOT")) {
    Display* d = desktop->display();
    // Only what lies on the screen can be read.
    const int width = std::min(a.width, DisplayWidth(d, DefaultScreen(d)) - x);
    const int height = std::min(a.height, DisplayHeight(d, DefaultScreen(d)) - y);
    XErrorTrap trap(d);
    XImage* image = XGetImage(d, a.root, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (FILE* f = std::fopen(shot, "wb"); f != nullptr && image != nullptr) {
      std::fprintf(f, "P6 %d %d 255\n", width, height);
      for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
          const unsigned long p = XGetPixel(image, i, j);
          const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                        static_cast<unsigned char>(p >> 8),
                                        static_cast<unsigned char>(p)};
          std::fwrite(rgb, 1, 3, f);
        }
      }
      std::fclose(f);
    }
    if (image != nullptr) XDestroyImage(image);
  }
  session.Kill(program);
  session.Kill(board_process);
}

}  // namespace
}  // namespace zembrin
