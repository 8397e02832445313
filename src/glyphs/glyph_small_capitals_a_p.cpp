// The small capitals A to P, the small semicolon and the dot pairs of a raised or lowered division
// sign (tables 247-249, 255-262 and 264-271).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 247: small semicolon.
    {247, LongTwoStroke, 21, kPlain,
     {5, -1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1, 0, -1, -1, -1, 6},
     {-5, 0, 0, 0, 0, 0, 2, 0, -2, 0, 8, 0, 0, 0, 0, 2, 2, 1, 1, -9}},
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
    // 256: small B.
    {256, LongTwoStroke, 21, kPlain,
     {-2, -1, 8, 0, 0, 0, 2, 0, -2, -4, 0, 0, 0, 0, 5, 2, 0, -2, -2, 6},
     {-7, 0, 0, 0, 0, 0, 2, 4, 2, 0, -8, 0, 0, 16, 0, -2, -4, -2, 0, -1}},
    // 257: small C.
    {257, OneStroke, 11, kPlain,
     {8, 0, 0, 0, -2, -5, 0, 7, 0, 3},
     {-4, 0, 0, 0, -3, 2, 12, 0, -5, -2}},
    // 258: small D.
    {258, OneStroke, 11, kPlain,
     {0, 0, 4, 2, 2, 0, -2, -2, -4, 11},
     {-6, 14, 0, -1, -3, -6, -3, -1, 0, 6}},
    // 259: small E.
    {259, LongTwoStroke, 21, kPlain,
     {7, -1, 0, 0, 0, 0, 0, -5, 0, 7, -7, 0, 0, 0, 0, 0, 0, 0, 7, 2},
     {0, 0, 0, 0, 0, 0, 0, 0, -7, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, -7}},
    // 260: small F.
    {260, LongTwoStroke, 21, kPlain,
     {8, -1, 0, 0, 0, 0, 0, -5, 0, 7, -7, 0, 0, 0, 0, 0, 0, 0, 0, 8},
     {0, 0, 0, 0, 0, 0, 0, 0, -8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, -7}},
    // 261: small N.
    {261, OneStroke, 11, kPlain,
     {2, 0, 0, 7, 0, 0, 0, 0, 0, 3},
     {8, 0, -16, 16, -16, 0, 0, 0, 0, 8}},
    // 262: small O.
    {262, OneStroke, 11, kPlain,
     {8, -5, -1, 0, 1, 5, 1, 0, -1, 4},
     {-7, 0, 2, 10, 2, 0, -2, -10, -2, 7}},
    // 264: small G.
    {264, OneStroke, 11, kPlain,
     {10, -2, -4, -3, 0, 3, 6, 0, -4, 7},
     {-4, -3, 0, 3, 8, 3, -1, -5, 0, -1}},
    // 265: small H.
    {265, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
     {-8, 0, 0, 0, 0, 0, 0, 16, -8, 0, -8, 0, 0, 0, 0, 0, 0, 0, 16, -8}},
    // 266: small I.
    {266, OneStroke, 11, kPlain,
     {0, 0, 9, -5, 0, -4, 9, 0, 0, -3},
     {-6, 0, 0, 0, 13, 0, 0, 0, 0, -7}},
    // 267: small J.
    {267, OneStroke, 11, kPlain,
     {0, 0, 1.5, 2, 1.5, 0, 2, -3, -2, 7},
     {4, 0, 2, 1, -2, -12, 0, 0, 0, 7}},
    // 268: small K.
    {268, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 1, 2, 1, 1, 2, 1, -8, 0, 0, 0, 0, 0, 0, 0, 7, 1},
     {-7, 0, 17, -6.5, -2, -2, -2, -3, -2, -2, 13, 0, 0, 0, 0, 0, 0, 0, 6, -10}},
    // 269: small L.
    {269, OneStroke, 11, kPlain,
     {2, 0, 0, 6, 0, 0, 0, 0, 0, 2},
     {-8, 0, 15, 0, 0, 0, 0, 0, 0, -7}},
    // 270: small M.
    {270, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 0, 0, 0, 6, 5, -5, 0, 0, 0, 0, 0, 0, 5, 0, 3},
     {8, 0, 0, 0, 0, 0, 0, -15, 10, -10, 10, 0, 0, 0, 0, 0, 0, -10, 15, -8}},
    // 271: small P.
    {271, OneStroke, 11, kPlain,
     {2, 0, 0, 4, 1, 1, 0, -2, -4, 8},
     {7, 0, -14, 0, 1, 2, 2, 2, 0, 0}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSmallCapitalsAToP() { return kSources; }

}  // namespace zembrin
