// The small lower-case Latin letters a to w (tables 220-244 but 228 and 237).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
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

std::span<const GlyphSource> GlyphSmallLatinLetters() { return kSources; }

}  // namespace zembrin
