// The small capitals A to P, the small semicolon and the dot pairs of a raised or lowered division
// sign (tables 247-249, 255-262 and 264-271).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 248: the dots of a division sign in exponent position, drawn back over its bar.
    {248, TwoStroke, 11, kPlain,
     {-6, -1, 0, 2, 0, -4, 2, 0, 2, 6},
     {-10, 0, 0, 0, 0, -6, 0, 0, 0, 16}},
    // 249: the dots of a division sign in index position.
    {249, TwoStroke, 11, kPlain,
     {-6, -1, 0, 2, 0, -4, 2, 0, 2, 6},
     {11, 0, 0, 0, 0, -6, 0, 0, 0, -5}},
    // 255: small A.
    {255, LongTwoStroke, 21, kPlain,
     {2, -1, 2, 2, -1, 2, 1, 1, 0, 0, -6, 0, 0, 0, 0, 0, 0, 4, 2, 2},
     {7, 0, -7, -7, 1, 7, 4, 4, 2, 0, -6, 0, 0, 0, 0, 0, 0, 0, 0, -3}},
    // 257: small C.
    {257, OneStroke, 11, kPlain,
     {8, 0, 0, 0, -2, -5, 0, 7, 0, 3},
     {-4, 0, 0, 0, -3, 2, 12, 0, -5, -2}},
    // 267: small J.
    {267, OneStroke, 11, kPlain,
     {0, 0, 1.5, 2, 1.5, 0, 2, -3, -2, 7},
     {4, 0, 2, 1, -2, -12, 0, 0, 0, 7}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSmallCapitalsAToP() { return kSources; }

}  // namespace zembrin
