// Signs and digits in normal and small size: plus, minus, equals, the multiplication dot, the
// division colon, the fraction bar, the digits, parentheses, comma, less-than and greater-than
// (tables 1-11 and 13-42).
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
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSignsAndDigits() { return kSources; }

}  // namespace zembrin
