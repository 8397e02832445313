#include "shared/help_pictures.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace zembrin {

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFFFFu;
constexpr std::uint32_t kInk = 0xFF000000u;
constexpr std::uint32_t kGuide = 0xFFFF0000u;

struct Canvas {
  int width, height;
  std::vector<std::uint32_t> pixels;
  void Dot(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y * width + x)] = colour;
  }
  // A line two pixels thick.
  void Line(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      Dot(x0, y0, colour);
      Dot(x0 + 1, y0, colour);
      Dot(x0, y0 + 1, colour);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * error;
      if (e2 >= dy) {
        error += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }
  // A polyline through points given in hundredths of a box at (left, top), size w x h.
  void Path(const std::vector<std::pair<int, int>>& points, int left, int top, int w, int h) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      Line(left + points[i - 1].first * w / 100, top + points[i - 1].second * h / 100,
           left + points[i].first * w / 100, top + points[i].second * h / 100, kInk);
    }
  }
};

}  // namespace

Picture HelpIndexPicture(bool upper, int width, int height) {
  Canvas c{width, height,
           std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), kPaper)};
  // The line the letter sits on.
  const int line_y = upper ? height * 3 / 4 : height / 2;
  c.Line(2, line_y, width - 4, line_y, kGuide);
  // A letter "x" on the line.
  const int letter = height * 2 / 5;
  const int left = width / 6;
  c.Path({{0, 0}, {100, 100}}, left, line_y - letter, letter * 3 / 4, letter);
  c.Path({{100, 0}, {0, 100}}, left, line_y - letter, letter * 3 / 4, letter);
  // A small "2" after it: raised above the line, or lowered below it.
  const int small = letter / 2;
  const int small_left = left + letter * 3 / 4 + 4;
  const int small_top = upper ? line_y - letter - small / 2 : line_y + 3;
  c.Path({{0, 25}, {30, 0}, {70, 0}, {100, 25}, {90, 50}, {0, 100}, {100, 100}}, small_left,
         small_top, small * 3 / 4, small);
  Picture picture;
  picture.key = upper ? "help:upper" : "help:lower";
  picture.width = width;
  picture.height = height;
  picture.pixels = std::move(c.pixels);
  return picture;
}

}  // namespace zembrin
