// The glyph rows of the two symbol writers: which glyph table draws an item, by its code, case
// flag, size and the Ctrl key. One table is shared by both writers; each alphabet adds its own.
#pragma once

#include <span>

#include "glyphs/glyph_table.h"

namespace zembrin {

enum class CaseRule { Any, Zero, One };
enum class SizeRule { Normal, Small, Exponent, Index };
enum class CtrlRule { Any, Up };

// What a row does besides drawing its glyph.
enum class RowExtra {
  None,
  RootNormal,      // the root sign: RootPending := 1 before the glyph
  RootSmall,       // RootPending := 2
  FollowWith111,   // the division sign: its colon follows the bar
  FollowWith1052,  // the dots for a raised bar
  FollowWith1053,  // the dots for a lowered bar
};

struct GlyphRow {
  int code;
  CaseRule case_rule;
  SizeRule size;
  CtrlRule ctrl;
  int table;
  GlyphStrokeMode mode;
  RowExtra extra = RowExtra::None;
};

// Digits, keypad, signs and symbol codes: the same in both writers.
std::span<const GlyphRow> SharedGlyphRows();
// The signs on the keys 192, 219, 220 and 221, and the Latin letters.
std::span<const GlyphRow> LatinGlyphRows();
// The Cyrillic letters of the phonetic layout.
std::span<const GlyphRow> CyrillicGlyphRows();

}  // namespace zembrin
