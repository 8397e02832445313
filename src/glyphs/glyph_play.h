// A glyph table played from a pen the way the stroke players play it: the running position made
// whole after every step (halves to the even neighbour), the stroke breaks of each mode, and the
// zero-step skip of twenty-step tables. It draws nothing; it says what the board would get.
#pragma once

#include <vector>

#include "glyphs/glyph_table.h"
#include "platform/desktop.h"

namespace zembrin {

struct GlyphPlay {
  // The strokes as the board records them, each from the point where the button went down.
  std::vector<std::vector<ScreenPoint>> strokes;
  // Lifted moves: from, to (step 0, the moves between strokes, and the advance).
  std::vector<std::pair<ScreenPoint, ScreenPoint>> lifted;
  // The steps played, in order, and the running position after each.
  std::vector<int> played;
  std::vector<ScreenPoint> positions;
  // Where the pen ends: where the next symbol starts.
  ScreenPoint end;

  // The extent of the drawn points.
  int MinX() const;
  int MaxX() const;
  int MinY() const;
  int MaxY() const;
};

// Plays a table in its own mode. With one_stroke_bar a two-stroke table is drawn as one stroke,
// as the fraction bar is.
GlyphPlay PlayGlyph(const GlyphTable& table, ScreenPoint pen, bool one_stroke_bar = false);

}  // namespace zembrin
