// The glyph sheet: every table large on a pixel grid, and the glyphs at their real size in rows
// of writing, so that a person can judge them.
#pragma once

#include <string>
#include <vector>

#include "glyphs/glyph_library.h"

namespace zembrin {

// A run of writing for the sheet: table numbers, with 'e' and 'i' before a small table written
// in exponent or index position and '/' for a lifted space of 8 pixels.
struct SheetLine {
  std::string label;
  std::vector<std::string> items;  // "43", "e22", "i14", "/"
};

// Writes the sheet of the tables whose numbers lie in [first, last] (all by default).
bool WriteGlyphSheet(const GlyphLibrary& library, const std::string& path, int first = 1,
                     int last = kLastGlyphNumber);

}  // namespace zembrin
