// Signs, digits, brackets, punctuation, relation signs and arrows in normal and small size (tables
// 1-42 but the letters, 57-74, 116-136).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 1: plus sign, normal. The bar from x 4 to 24 and back to its middle, then the upright.
    {1, TwoStroke, 11, kPlain,
     {5, -1, 20, -14, 0, 0, 0, 0, 0, 18},
     {0, 0, 0, 0, 0, 0, -6, 10, 8, -12}},
    // 6: equals sign, small.
    {6, TwoStroke, 11, kPlain,
     {4.5, -1, 4, 4, 0, -11, 3, 4, 3, 7},
     {3, 0, 0, 0, 0, -5, 0, 0, 0, 2}},
    // 7: fraction bar, 57 pixels from 8 left of the pen; the pen stays at its right end.
    {7, TwoStroke, 11, kPlain,
     {-8, 4, 10, 10, 1, 10, 4, 14, 4, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 13: digit 1, normal.
    {13, OneStroke, 11, kPlain,
     {-2, 2, 2, 2, 2, 2, 0, 0, 0, 8},
     {-5, -2, -2, -2, -2, -2, 10, 10, 10, -15}},
    // 58: root sign, small; the pen stays at the bar's right end, (29, -12).
    {58, LongTwoStroke, 21, kPlain,
     {0, -1, 1, 5, -1, 4, -1, 20, 2, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 2, 7, -1, -21, 1, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSignsAndDigits() { return kSources; }

}  // namespace zembrin
