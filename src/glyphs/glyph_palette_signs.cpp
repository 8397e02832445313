// The palette signs and shifted punctuation in normal and small size (tables 137-155, 162-173,
// 214-219 and 245).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 148: perpendicular sign, small.
    {148, TwoStroke, 11, kPlain,
     {4.5, -1, 6, 6, 1, -8.5, 0, 0, 0, 7},
     {3, 0, 0, 0, 0, 2, -2, -10, -2, 9}},
    // 214: bar of the division sign, normal; the pen goes back onto the bar, to (2, 0).
    {214, OneStroke, 11, kPlain,
     {0, 4, 20, -14, 0, 0, 0, 0, 0, -8},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 216: integral sign, normal; ends one pixel above the line.
    {216, LongTwoStroke, 21, kPlain,
     {12, -1, 0, 2, 0, -6, 0, 0, 0, 0, 0, 0, -6, 0, 2, 0, 0, 0, 0, 14},
     {-24, 0, 2, 0, -3, 0, 16, 4, 4, 4, -2, 16, 0, -3, 0, 3, 2, 0, 0, -18}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphPaletteSigns() { return kSources; }

}  // namespace zembrin
