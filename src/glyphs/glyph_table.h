// The stroke table of one symbol in one size.
//
// Step i moves the cursor by (X(i), Y(i)) pixels from where step i - 1 left it, x to the right and
// y downwards; step 0 starts at the pen. Values are whole pixels or halves, held here in half
// pixels. A table has 10 or 20 steps and stores 11 or 21 elements; elements after the last step
// are 0. The stroke mode is fixed by the writer that plays the table; the library notes it so that
// tables can be checked and shown.
#pragma once

#include <array>
#include <span>

#include "platform/toolkit/numbers.h"

namespace zembrin {

enum class GlyphStrokeMode { OneStroke, TwoStroke, LongTwoStroke };

constexpr const char* ModeName(GlyphStrokeMode mode) {
  switch (mode) {
    case GlyphStrokeMode::OneStroke:
      return "OneStroke";
    case GlyphStrokeMode::TwoStroke:
      return "TwoStroke";
    case GlyphStrokeMode::LongTwoStroke:
      return "LongTwoStroke";
  }
  return "?";
}

constexpr int StepCount(GlyphStrokeMode mode) {
  return mode == GlyphStrokeMode::LongTwoStroke ? 20 : 10;
}

// Capitals are drawn this many pixels higher than their values say (see GlyphSource::shifted).
constexpr int BaselineShift = -3;

struct GlyphTable {
  int number = 0;
  GlyphStrokeMode mode = GlyphStrokeMode::OneStroke;
  int length = 0;  // stored elements: 11 or 21
  std::array<HalfPixels, 21> x{};
  std::array<HalfPixels, 21> y{};

  int Steps() const { return StepCount(mode); }
  std::span<const HalfPixels> X() const { return {x.data(), static_cast<std::size_t>(length)}; }
  std::span<const HalfPixels> Y() const { return {y.data(), static_cast<std::size_t>(length)}; }
  // The TwoStrokeMark: X(1) = -1.
  bool TwoStrokeMark() const { return x[1] == -2; }
};

// A table as written in the library's sources: values in pixels (halves allowed). For a shifted
// table the build stores Y(0) + BaselineShift and Y(last) - BaselineShift.
struct GlyphSource {
  int number;
  GlyphStrokeMode mode;
  int length;
  bool shifted;
  std::array<double, 21> x;
  std::array<double, 21> y;
};

constexpr HalfPixels ToHalfPixels(double v) {
  double twice = v * 2;
  HalfPixels h = static_cast<HalfPixels>(twice);
  if (static_cast<double>(h) != twice) throw "a glyph value must be whole or a half";
  return h;
}

// Turns a source table into a stored table, applying the baseline shift; checks at compile time
// that every value is whole or a half and that nothing is stored past the table's length.
constexpr GlyphTable BuildGlyph(const GlyphSource& s) {
  if (s.length != 11 && s.length != 21) throw "a glyph table stores 11 or 21 elements";
  if (StepCount(s.mode) >= s.length) throw "a twenty-step table stores 21 elements";
  GlyphTable t;
  t.number = s.number;
  t.mode = s.mode;
  t.length = s.length;
  for (std::size_t i = 0; i < 21; ++i) {
    t.x[i] = ToHalfPixels(s.x[i]);
    t.y[i] = ToHalfPixels(s.y[i]);
    if (static_cast<int>(i) >= StepCount(s.mode) && (t.x[i] != 0 || t.y[i] != 0)) {
      throw "elements after the last step are 0";
    }
  }
  if (s.shifted) {
    std::size_t last = static_cast<std::size_t>(StepCount(s.mode) - 1);
    t.y[0] += 2 * BaselineShift;
    t.y[last] -= 2 * BaselineShift;
  }
  return t;
}

// True when every source builds; used in static_assert so that a bad value stops the build.
template <std::size_t N>
consteval bool AllGlyphsBuild(const GlyphSource (&sources)[N]) {
  for (const GlyphSource& s : sources) BuildGlyph(s);
  return true;
}

}  // namespace zembrin
