/*
 * Paints two 24 x 24 pixel pictures, a diskette and an open folder, out of filled rectangles. Each
 * function starts from a clear Canvas and lays shapes over one another, so later calls hide
 * earlier ones. The order of the calls is therefore part of the drawing.
 */
#include "shared/button_pictures.h"

#include <cstdlib>
#include <initializer_list>

namespace zembrin {

namespace {

constexpr int kSize = 24;
constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kInk = 0xFF202040;
constexpr std::uint32_t kBlue = 0xFF3050A0;
constexpr std::uint32_t kMetal = 0xFFB8B8C0;
constexpr std::uint32_t kLabel = 0xFFF8F8F0;
constexpr std::uint32_t kYellow = 0xFFE8C040;
constexpr std::uint32_t kDarkYellow = 0xFFC09020;

struct Canvas {
  Picture picture;
  explicit Canvas(const char* key) {
    picture.key = key;
    picture.width = kSize;
    picture.height = kSize;
    picture.pixels.assign(kSize * kSize, kClear);
  }
  // Both corners are included and pixels outside the canvas are skipped. Rows lie one after
  // another: (7, 15) is index 15 * 24 + 7 = 367.
  void Fill(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) {
          picture.pixels[static_cast<std::size_t>(y * kSize + x)] = colour;
        }
      }
    }
  }
  void Frame(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    Fill(x0, y0, x1, y0, colour);
    Fill(x0, y1, x1, y1, colour);
    Fill(x0, y0, x0, y1, colour);
    Fill(x1, y0, x1, y1, colour);
  }
};

}  // namespace

Picture DiskettePicture() {
  Canvas c("button:diskette");
  c.Fill(2, 2, 21, 21, kBlue);
  c.Fill(7, 2, 16, 8, kMetal);    // the shutter
  c.Fill(13, 3, 15, 7, kBlue);    // its window
  c.Fill(5, 12, 18, 21, kLabel);  // the label
  c.Fill(7, 15, 16, 15, kInk);
  c.Fill(7, 18, 16, 18, kInk);
  // Drawn last, because the shutter starts on row 2 and the label ends on row 21, both on this
  // outline.
  c.Frame(2, 2, 21, 21, kInk);
  return c.picture;
}

Picture OpenFolderPicture() {
  Canvas c("button:open-folder");
  c.Fill(2, 5, 9, 7, kDarkYellow);  // the tab
  c.Fill(2, 7, 19, 20, kDarkYellow);
  c.Frame(2, 7, 19, 20, kInk);
  // The open front flap, slanting to the right.
  for (int y = 11; y <= 20; ++y) {
    // Row 20 has shift 0 and spans 4 to 21; row 11 has shift 4 and spans 8 to 23.
    const int shift = (20 - y) / 2;
    c.Fill(4 + shift, y, 21 + shift / 2, y, kYellow);
  }
  c.Fill(4, 20, 21, 20, kInk);
  c.Fill(8, 11, 23, 11, kInk);
  return c.picture;
}

}  // namespace zembrin
