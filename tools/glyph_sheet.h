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

// Writes a sheet for a blind review: the tables in [first, last] in a shuffled order, each at
// three times its real size with the round pen and a faint line where the pen starts, labelled
// only by its position 1, 2, 3 ... Returns the table numbers in that order.
std::vector<int> WriteReviewSheet(const GlyphLibrary& library, const std::string& path,
                                  int first, int last, unsigned seed);

// Writes the sheet of the tables whose numbers lie in [first, last] (all by default).
bool WriteGlyphSheet(const GlyphLibrary& library, const std::string& path, int first = 1,
                     int last = kLastGlyphNumber);

}  // namespace zembrin
