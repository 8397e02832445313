// Second fill step: the palette signs, shifted punctuation and Greek letters in both sizes
// (tables 137-151, 153, 155-219, 245) and the small Latin letters a to w (220-245).
#include "glyphs/glyph_library.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 148: perpendicular sign, small.
    {148, TwoStroke, 11, kPlain,
     {4.5, -1, 6, 6, 1, -8.5, 0, 0, 0, 7},
     {3, 0, 0, 0, 0, 2, -2, -10, -2, 9}},
    // 174: capital delta, normal.
    {174, OneStroke, 11, kPlain,
     {4, 0, 8, 0, 8, 0, -16, 2, 0, 20},
     {10, 0, -16, -2, 16, 2, 0, 0, 0, -10}},
    // 214: bar of the division sign, normal; the pen goes back onto the bar, to (2, 0).
    {214, OneStroke, 11, kPlain,
     {0, 4, 20, -14, 0, 0, 0, 0, 0, -8},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 216: integral sign, normal; ends one pixel above the line.
    {216, LongTwoStroke, 21, kPlain,
     {12, -1, 0, 2, 0, -6, 0, 0, 0, 0, 0, 0, -6, 0, 2, 0, 0, 0, 0, 14},
     {-24, 0, 2, 0, -3, 0, 16, 4, 4, 4, -2, 16, 0, -3, 0, 3, 2, 0, 0, -18}},
    // 220: small a.
    {220, OneStroke, 11, kPlain,
     {8, 0, -2, 0, 0, -5, 0, 5, 0, 3.5},
     {5, 0, 0, -5, -2, 0, 7, 0, -8, 3}},
    // 225: small f.
    {225, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 0, 3, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 4, 2, 0},
     {6, 0, -9, 0, 0, -3, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    // 229: small i; the dot is a dash of four pixels above the stem.
    {229, TwoStroke, 11, kPlain,
     {3, -1, 0, 0, 0, 0, 0, 0, 0, 3},
     {-2, 0, 5, 5, -2, -10, -2, -2, 0, 8}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSources2() { return kSources; }

}  // namespace zembrin
