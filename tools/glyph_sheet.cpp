#include "glyph_sheet.h"

#include <algorithm>
#include <random>

#include "canvas.h"
#include "glyphs/glyph_play.h"

namespace zembrin {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrid{236, 236, 236};
constexpr Rgb kGridFive{210, 210, 210};
constexpr Rgb kPenLine{120, 150, 255};
constexpr Rgb kBaseline{200, 170, 120};
constexpr Rgb kLifted{150, 150, 150};
constexpr Rgb kEnd{230, 40, 40};
constexpr Rgb kLabel{60, 60, 60};
constexpr Rgb kInk{20, 20, 40};
constexpr Rgb kStrokeColours[] = {{20, 20, 20}, {0, 140, 60}, {150, 60, 200}};

constexpr int kScale = 5;        // screen pixels per glyph pixel in the large cells
constexpr int kMargin = 4;       // glyph pixels around a glyph in its cell
constexpr int kSheetWidth = 2400;

struct Cell {
  int number;
  GlyphPlay play;
  int left, right, top, bottom;  // glyph pixels, the pen at (0, 0)
  int Width() const { return (right - left + 2 * kMargin) * kScale; }
  int Height() const { return (bottom - top + 2 * kMargin) * kScale + 20; }
};

Cell MakeCell(const GlyphTable& table) {
  Cell c{table.number, PlayGlyph(table, {0, 0}), 0, 0, 0, 0};
  c.left = std::min({0, c.play.MinX(), c.play.end.x});
  c.right = std::max({0, c.play.MaxX(), c.play.end.x});
  c.top = std::min({0, c.play.MinY(), c.play.end.y});
  c.bottom = std::max({10, c.play.MaxY(), c.play.end.y});
  for (const auto& [from, to] : c.play.lifted) {
    c.left = std::min({c.left, from.x, to.x});
    c.right = std::max({c.right, from.x, to.x});
    c.top = std::min({c.top, from.y, to.y});
    c.bottom = std::max({c.bottom, from.y, to.y});
  }
  return c;
}

void DrawCell(Canvas& canvas, const Cell& c, int x0, int y0) {
  const int w = c.Width();
  const int h = c.Height() - 20;
  const int gy0 = y0 + 20;
  // Origin of the pen in sheet pixels (centre of the glyph pixel).
  const double ox = x0 + (kMargin - c.left) * kScale + kScale / 2.0;
  const double oy = gy0 + (kMargin - c.top) * kScale + kScale / 2.0;
  auto sx = [&](int gx) { return ox + gx * kScale; };
  auto sy = [&](int gy) { return oy + gy * kScale; };
  for (int gx = c.left - kMargin; gx <= c.right + kMargin; ++gx) {
    const int x = static_cast<int>(sx(gx));
    canvas.FillRect(x, gy0, 1, h, gx % 5 == 0 ? kGridFive : kGrid);
  }
  for (int gy = c.top - kMargin; gy <= c.bottom + kMargin; ++gy) {
    const int y = static_cast<int>(sy(gy));
    canvas.FillRect(x0, y, w, 1, gy % 5 == 0 ? kGridFive : kGrid);
  }
  canvas.FillRect(x0, static_cast<int>(sy(0)), w, 2, kPenLine);
  canvas.FillRect(x0, static_cast<int>(sy(10)), w, 2, kBaseline);
  canvas.Disc(sx(0), sy(0), 7, kPenLine);
  for (const auto& [from, to] : c.play.lifted) {
    canvas.DottedLine(sx(from.x), sy(from.y), sx(to.x), sy(to.y), 2, 5, kLifted);
  }
  int index = 0;
  for (const auto& stroke : c.play.strokes) {
    const Rgb colour = kStrokeColours[std::min(index++, 2)];
    for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
      canvas.Line(sx(stroke[i].x), sy(stroke[i].y), sx(stroke[i + 1].x), sy(stroke[i + 1].y), 3,
                  colour);
    }
    for (const ScreenPoint& p : stroke) canvas.Disc(sx(p.x), sy(p.y), 6, colour);
  }
  canvas.Disc(sx(c.play.end.x), sy(c.play.end.y), 8, kEnd);
  canvas.Text(x0 + 2, y0 + 3, "T" + std::to_string(c.number), 3, kLabel);
  canvas.FillRect(x0, y0, w, 1, kLabel);
  canvas.FillRect(x0, y0, 1, c.Height(), kLabel);
}

// Draws the tables one after another at their real size with a round pen, as on the board.
int DrawWriting(Canvas* canvas, const GlyphLibrary& library, const std::vector<int>& numbers,
                int y0) {
  const int line_height = 70;
  int x = 20;
  int y = y0 + 30;
  for (int n : numbers) {
    const GlyphTable* t = library.Table(n);
    if (t == nullptr) continue;
    const GlyphPlay play = PlayGlyph(*t, {0, 0});
    const int advance = std::max(play.end.x, play.MaxX()) + 6;
    if (x + std::max(advance, 40) > kSheetWidth - 20) {
      x = 20;
      y += line_height;
    }
    if (canvas != nullptr) {
      for (const auto& stroke : play.strokes) {
        if (stroke.size() == 1) canvas->Disc(x + stroke[0].x, y + stroke[0].y, 2.5, kInk);
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
          canvas->Line(x + stroke[i].x, y + stroke[i].y, x + stroke[i + 1].x,
                       y + stroke[i + 1].y, 2.5, kInk);
        }
      }
    }
    x += std::max(play.end.x, 4) + 6;
  }
  return y + 40;
}

}  // namespace

std::vector<int> WriteReviewSheet(const GlyphLibrary& library, const std::string& path,
                                  int first, int last, unsigned seed) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) {
    if (library.Table(n) != nullptr) numbers.push_back(n);
  }
  std::mt19937 random(seed);
  std::shuffle(numbers.begin(), numbers.end(), random);
  constexpr int kZoom = 3;
  constexpr int kCellWidth = 100 * kZoom;
  constexpr int kCellHeight = 72 * kZoom;
  constexpr int kColumns = 8;
  const int rows = (static_cast<int>(numbers.size()) + kColumns - 1) / kColumns;
  Canvas canvas(kColumns * kCellWidth, rows * kCellHeight, kWhite);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    const int x0 = column * kCellWidth;
    const int y0 = row * kCellHeight;
    canvas.FillRect(x0, y0, kCellWidth, 1, kGridFive);
    canvas.FillRect(x0, y0, 1, kCellHeight, kGridFive);
    canvas.Text(x0 + 4, y0 + 4, std::to_string(i + 1), 3, kLabel);
    const GlyphPlay play = PlayGlyph(library.At(numbers[i]), {0, 0});
    // The pen at 40 % across and 45 % down the cell, a faint line through it.
    const double ox = x0 + kCellWidth * 0.4;
    const double oy = y0 + kCellHeight * 0.45;
    canvas.FillRect(x0 + 20, static_cast<int>(oy), kCellWidth - 40, 1, kGrid);
    for (const auto& stroke : play.strokes) {
      if (stroke.size() == 1) {
        canvas.Disc(ox + stroke[0].x * kZoom, oy + stroke[0].y * kZoom, 2.5 * kZoom, kInk);
      }
      for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
        canvas.Line(ox + stroke[k].x * kZoom, oy + stroke[k].y * kZoom,
                    ox + stroke[k + 1].x * kZoom, oy + stroke[k + 1].y * kZoom, 2.5 * kZoom, kInk);
      }
    }
  }
  canvas.WritePng(path);
  return numbers;
}

bool WriteGlyphSheet(const GlyphLibrary& library, const std::string& path, int first, int last) {
  std::vector<Cell> cells;
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) {
    if (const GlyphTable* t = library.Table(n)) {
      cells.push_back(MakeCell(*t));
      numbers.push_back(n);
    }
  }
  // Lay the cells out in rows.
  struct Placed {
    const Cell* cell;
    int x, y;
  };
  std::vector<Placed> placed;
  const int writing_bottom = DrawWriting(nullptr, library, numbers, 0);
  int x = 0;
  int y = writing_bottom + 10;
  int row_height = 0;
  for (const Cell& c : cells) {
    if (x > 0 && x + c.Width() > kSheetWidth) {
      x = 0;
      y += row_height + 6;
      row_height = 0;
    }
    placed.push_back({&c, x, y});
    x += c.Width() + 6;
    row_height = std::max(row_height, c.Height());
  }
  Canvas canvas(kSheetWidth, y + row_height + 10, kWhite);
  DrawWriting(&canvas, library, numbers, 0);
  for (const Placed& p : placed) DrawCell(canvas, *p.cell, p.x, p.y);
  return canvas.WritePng(path);
}

}  // namespace zembrin
