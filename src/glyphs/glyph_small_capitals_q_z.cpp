// The small capitals Q to Z (tables 228, 237, 246, 250-254, 263 and 272).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 228: small X; like the normal X, the second stroke starts with a bar along the top.
    {228, TwoStroke, 11, kPlain,
     {1, -1, 5, 5, 6, 0, -8, -5, -5, 12},
     {-7, 0, 9, 9, -18, 0, 0, 9, 9, -11}},
    // 237: small Y.
    {237, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 0, 5, 5, -5, 0, 0, 0, 0, 0, 0, 0, 0, 6},
     {-8, 0, 0, 0, 0, 0, 0, 0, 7, -7, 7, 0, 0, 0, 0, 0, 0, 0, 12, -11}},
    // 246: small Z.
    {246, OneStroke, 11, kPlain,
     {1, 0, 11, -11, 11, 0, 0, 0, 0, 1},
     {-6, 0, 0, 13, 0, 0, 0, 0, 0, -7}},
    // 250: small S.
    {250, OneStroke, 11, kPlain,
     {8, -2, -3, -2, 0, 7, 0, -2, -5, 9},
     {-5, -2, 0, 2, 2, 5, 3, 2, 0, -7}},
    // 251: small T.
    {251, TwoStroke, 11, kPlain,
     {0, -1, 6, 6, -6, 0, 0, 0, 0, 7},
     {-8, 0, 0, 0, 0, 0, 15, 0, 0, -7}},
    // 252: small U.
    {252, OneStroke, 11, kPlain,
     {2, 0, 0, 1, 2, 2, 1, 1, 0, 3},
     {-8, 0, 10, 3, 1, 0, -1, -3, -10, 8}},
    // 253: small V.
    {253, OneStroke, 11, kPlain,
     {1, 0, 5, 1, 5, 0, 0, 0, 0, 2},
     {-8, 0, 15, 0, -15, 0, 0, 0, 0, 8}},
    // 254: small W. Step 11 stands before the zero step 12 and is never played.
    {254, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 5, 5, 5, -5, 2, 0, 0, 0, 0, 0, 5, 5, 1},
     {-8, 0, 0, 0, 0, 0, 0, 15, -9, 9, -9, -2, 0, 0, 0, 0, 0, 9, -15, 8}},
    // 263: small Q.
    {263, LongTwoStroke, 21, kPlain,
     {7, -1, -3, -2, 0, 2, 3, 2, 0, -2, -1, 0, 0, 0, 0, 0, 0, 0, 5, 1},
     {-7, 0, 0, 2, 9, 2, 0, -2, -9, -2, 9, 0, 0, 0, 0, 0, 0, 0, 6, -8}},
    // 272: small R.
    {272, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 4, 2, 1, 0, -1, -2, -4, 3, 0, 0, 0, 0, 0, 0, 0, 5, 1},
     {7, 0, -15, 0, 1, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, -9}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSmallCapitalsQToZ() { return kSources; }

}  // namespace zembrin
