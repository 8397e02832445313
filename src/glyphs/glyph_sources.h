// The glyph tables as written, one family a file. The fill steps of the library store them.
#pragma once

#include <span>

#include "glyphs/glyph_table.h"

namespace zembrin {

std::span<const GlyphSource> GlyphSignsAndDigits();
std::span<const GlyphSource> GlyphSymbols();
std::span<const GlyphSource> GlyphLatinLowerCase();
std::span<const GlyphSource> GlyphLatinCapitals();
std::span<const GlyphSource> GlyphPaletteSigns();
std::span<const GlyphSource> GlyphGreekAlphaToPhi();
std::span<const GlyphSource> GlyphGreekPsiToDelta();
std::span<const GlyphSource> GlyphSmallLatinLetters();
std::span<const GlyphSource> GlyphSmallCapitalsAToP();
std::span<const GlyphSource> GlyphSmallCapitalsQToZ();
std::span<const GlyphSource> GlyphCyrillicBToU();
std::span<const GlyphSource> GlyphCyrillicUToA();

}  // namespace zembrin
