/*
 * Turns a palette code into a small picture. The recipe's glyph tables are played one after
 * another from a running pen, the extent of all strokes is measured, and only then are the strokes
 * scaled, centred and drawn, since scale and offset depend on the whole extent, added limit bars
 * included. When there is nothing to draw, the picture is returned as constructed, with no key or
 * pixels set. The only thing kept between calls is the recipe list, built on first use.
 */
#include "shared/palette_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "glyphs/glyph_play.h"

namespace zembrin {

namespace {

using Stroke = std::vector<ScreenPoint>;

// The normal-size table each code is written with, and the parts drawn after it from where it
// ended (the letter under a vector arrow comes first, the dots of the division sign after its bar).
struct Recipe {
  int code;
  std::vector<int> tables;
};

const std::vector<Recipe>& Recipes() {
  // 1057 and 1058 share tables 216 and 180 with 1050 and 1032; the bars that PalettePicture adds
  // tell them apart.
  static const std::vector<Recipe> recipes = {
      {1001, {65}},      {1004, {61}},      {1005, {63}},  {1006, {57}},  {1007, {67}},
      {1010, {73}},      {1011, {116}},     {1012, {122}}, {1013, {132}}, {1014, {133}},
      {1015, {49, 136}}, {1016, {50, 135}}, {1017, {137}}, {1018, {139}}, {1019, {141}},
      {1020, {143}},     {1021, {145}},     {1022, {147}}, {1026, {156}}, {1027, {158}},
      {1028, {160}},     {1029, {174}},     {1030, {176}}, {1031, {178}}, {1032, {180}},
      {1033, {184}},     {1034, {186}},     {1035, {188}}, {1036, {190}}, {1037, {194}},
      {1038, {196}},     {1039, {192}},     {1040, {198}}, {1041, {200}}, {1042, {202}},
      {1043, {204}},     {1044, {206}},     {1045, {208}}, {1046, {182}}, {1047, {210}},
      {1048, {212}},     {1049, {214, 10}}, {1050, {216}}, {1051, {218}}, {1057, {216}},
      {1058, {180}},
  };
  return recipes;
}

void DrawLine(std::vector<std::uint32_t>& pixels, int width, int height, double x0, double y0,
              double x1, double y1) {
  const double length = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
  // Two steps per pixel of the longer axis leave no gaps: a length of 10 gives 20 steps. The
  // minimum of 1 keeps the division below valid and turns a line of no length into a dot.
  const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int cx = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
    const int cy = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    // A pen two pixels wide.
    for (int dy = 0; dy <= 1; ++dy) {
      for (int dx = 0; dx <= 1; ++dx) {
        const int px = cx + dx;
        const int py = cy + dy;
        // The pen reaches one pixel right and down of its point, so it can pass the edge. Without
        // this test a pixel beyond the right edge would land at the start of the next row.
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        pixels[static_cast<std::size_t>(py * width + px)] = 0xFF000000u;
      }
    }
  }
}

}  // namespace

Picture PalettePicture(const GlyphLibrary& library, int code, int width, int height) {
  Picture picture;
  const auto& recipes = Recipes();
  const auto it = std::find_if(recipes.begin(), recipes.end(),
                               [code](const Recipe& r) { return r.code == code; });
  if (it == recipes.end() || width <= 0 || height <= 0) return picture;
  std::vector<Stroke> strokes;
  ScreenPoint pen{0, 0};
  for (int number : it->tables) {
    const GlyphTable* table = library.Table(number);
    // A missing table is skipped with the pen unmoved, so the next part starts where the last
    // drawn one ended.
    if (table == nullptr) continue;
    const GlyphPlay play = PlayGlyph(*table, pen);
    for (const Stroke& s : play.strokes) strokes.push_back(s);
    pen = play.end;
  }
  if (strokes.empty()) return picture;
  // The bounds start from a real point, so the first stroke must have one; starting from 0 would
  // stretch them to the origin.
  int min_x = strokes[0][0].x, max_x = min_x, min_y = strokes[0][0].y, max_y = min_y;
  for (const Stroke& s : strokes) {
    for (const ScreenPoint& pt : s) {
      min_x = std::min(min_x, pt.x);
      max_x = std::max(max_x, pt.x);
      min_y = std::min(min_y, pt.y);
      max_y = std::max(max_y, pt.y);
    }
  }
  // The limits' places: a short bar at the integral's top right and bottom left, bars above and
  // below the sum.
  const int span_x = std::max(1, max_x - min_x);
  const int span_y = std::max(1, max_y - min_y);
  if (code == 1057) {
    // A span of 20 gives bars of 10, the upper one from max_x + 2 to max_x + 12. The bounds grow
    // by the same 12 on both sides, or the bars would be left out of the scaling and could be cut
    // off.
    const int bar = std::max(3, span_x / 2);
    strokes.push_back({{max_x + 2, min_y}, {max_x + 2 + bar, min_y}});
    strokes.push_back({{min_x - 2 - bar, max_y}, {min_x - 2, max_y}});
    min_x -= 2 + bar;
    max_x += 2 + bar;
  } else if (code == 1058) {
    // A height of 50 puts the bars 10 above and 10 below. They are as wide as the sign, so only
    // the vertical bounds grow.
    const int gap = std::max(3, span_y / 5);
    strokes.push_back({{min_x, min_y - gap}, {max_x, min_y - gap}});
    strokes.push_back({{min_x, max_y + gap}, {max_x, max_y + gap}});
    min_y -= gap;
    max_y += gap;
  }
  const int margin = 3;
  // The tighter direction decides, and 1.0 keeps small signs from being enlarged. In 33 x 39
  // pixels there is room for 26 x 32; a sign of 52 x 40 allows 0.5 and 0.8, so 0.5 is taken. The
  // further 1 taken off leaves room for the pen's second pixel.
  const double scale =
      std::min({static_cast<double>(width - 2 * margin - 1) / std::max(1, max_x - min_x),
                static_cast<double>(height - 2 * margin - 1) / std::max(1, max_y - min_y), 1.0});
  // Moves the left bound to 0 and shares out the free space: in that example (32 - 26) / 2 = 3, so
  // the sign runs from 3 to 29.
  const double off_x = (width - 1 - (max_x - min_x) * scale) / 2 - min_x * scale;
  const double off_y = (height - 1 - (max_y - min_y) * scale) / 2 - min_y * scale;
  picture.key = "palette:" + std::to_string(code);
  picture.width = width;
  picture.height = height;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xFFFFFFFFu);
  for (const Stroke& s : strokes) {
    // A stroke of one point has no segment for the loop below, so it is drawn as a line onto
    // itself, which leaves a dot.
    if (s.size() == 1) {
      DrawLine(pixels, width, height, s[0].x * scale + off_x, s[0].y * scale + off_y,
               s[0].x * scale + off_x, s[0].y * scale + off_y);
    }
    for (std::size_t i = 1; i < s.size(); ++i) {
      DrawLine(pixels, width, height, s[i - 1].x * scale + off_x,
               s[i - 1].y * scale + off_y, s[i].x * scale + off_x, s[i].y * scale + off_y);
    }
  }
  picture.pixels = std::move(pixels);
  return picture;
}

}  // namespace zembrin
