// The Latin capitals in normal size, drawn 3 pixels higher than their values through the baseline
// shift (tables 50, 52, 54, 56, the even tables 76-112, and 113-115).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kShifted = true;

constexpr GlyphSource kSources[] = {
    // 50: capital A, normal. Step 8 stands before the zero step 9 and is never played.
    {50, LongTwoStroke, 21, kShifted,
     {0, -1, 4, 4, -1, 4, 3, 3, 0, 0, -13, 0, 0, 0, 0, 0, 0, 9, 2, 4},
     {13, 0, -14, -14, 2, 12, 10, 9, 2, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, -8}},
    // 52: capital B, normal.
    {52, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 8, 3, 1, 0, -2, -3, -7, 7, 0, 0, 4, 2, 0, -2, -3, -8, 18},
     {14, 0, -28, 0, 2, 3, 5, 3, 1, 0, 0, 0, 0, 1, 3, 6, 3, 1, 0, -14}},
    // 54: capital C, normal.
    {54, OneStroke, 11, kShifted,
     {13, 0, -4, -5, -4, 0, 4, 5, 4, 5},
     {-8, 0, -5, 0, 6, 16, 6, 0, -5, -10}},
    // 56: capital D, normal.
    {56, OneStroke, 11, kShifted,
     {1, 0, 7, 4, 2, 0, -2, -4, -7, 18},
     {-14, 28, 0, -3, -5, -12, -5, -3, 0, 14}},
    // 76: capital E, normal.
    {76, LongTwoStroke, 21, kShifted,
     {11, -1, 0, 0, 0, 0, 0, -9, 0, 12, -12, 0, 0, 0, 0, 0, 0, 0, 12, 4},
     {0, 0, 0, 0, 0, 0, 0, 0, -14, 0, 0, 0, 0, 0, 0, 0, 0, 28, 0, -14}},
    // 78: capital F, normal.
    {78, LongTwoStroke, 21, kShifted,
     {11, -1, 0, 0, 0, 0, 0, -9, 0, 12, -12, 0, 0, 0, 0, 0, 0, 0, 0, 16},
     {0, 0, 0, 0, 0, 0, 0, 0, -14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, -14}},
    // 80: capital G, normal.
    {80, OneStroke, 11, kShifted,
     {13, -4, -5, -4, 0, 5, 8, 0, -5, 10},
     {-8, -5, 0, 6, 16, 6, -3, -10, 0, -2}},
    // 82: capital H, normal.
    {82, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
     {-14, 0, 0, 0, 0, 0, 0, 28, -14, 0, -14, 0, 0, 0, 0, 0, 0, 0, 28, -14}},
    // 84: capital I, normal.
    {84, OneStroke, 11, kShifted,
     {1, 0, 12, -6, 0, -6, 12, 0, 0, 4},
     {-14, 0, 0, 0, 28, 0, 0, 0, 0, -14}},
    // 86: capital J, normal.
    {86, OneStroke, 11, kShifted,
     {6, 0, 8, -4, 0, -3, -4, -3, 0, 18},
     {-14, 0, 0, 0, 23, 5, 0, -4, -4, -6}},
    // 88: capital K, normal; the upper arm rises above the capital line.
    {88, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, -14, 14, 4},
     {-14, 0, 0, 0, 0, 0, 0, 0, 0, 28, -35, 0, 0, 0, 0, 0, 0, 24, 11, -14}},
    // 90: capital L, normal.
    {90, OneStroke, 11, kShifted,
     {1, 0, 0, 12, 0, 0, 0, 0, 0, 4},
     {-14, 0, 28, 0, 0, 0, 0, 0, 0, -14}},
    // 92: capital N, normal.
    {92, OneStroke, 21, kShifted,
     {1, 0, 0, 13, 0, 0, 0, 0, 0, 5},
     {14, 0, -28, 28, -28, 0, 0, 0, 0, 14}},
    // 94: capital M, normal.
    {94, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 0, 0, 0, 0, 0, 8, 8, -8, 0, 0, 0, 0, 0, 0, 8, 0, 5},
     {14, 0, 0, 0, 0, 0, 0, -28, 19, -19, 19, 0, 0, 0, 0, 0, 0, -19, 28, -14}},
    // 96: capital O, normal; the Cyrillic capital О takes its X steps.
    {96, OneStroke, 11, kShifted,
     {9, -5, -4, 0, 4, 5, 4, 0, -4, 9},
     {-13, 0, 6, 16, 6, 0, -6, -16, -6, 13}},
    // 98: capital P, normal.
    {98, OneStroke, 11, kShifted,
     {1, 0, 0, 8, 3, 1, 0, -3, -9, 16},
     {14, 0, -28, 0, 2, 4, 4, 4, 0, 0}},
    // 100: capital Q, normal.
    {100, LongTwoStroke, 21, kShifted,
     {10, -1, -5, -4, 0, 4, 5, 4, 0, -4, -2, 0, 0, 0, 0, 0, 0, 0, 8, 4},
     {-13, 0, 0, 6, 16, 6, 0, -6, -16, -6, 19, 0, 0, 0, 0, 0, 0, 0, 12, -18}},
    // 102: capital R, normal.
    {102, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 8, 3, 1, 0, -2, -3, -7, 6, 0, 0, 0, 0, 0, 0, 0, 7, 5},
     {14, 0, -28, 0, 2, 3, 5, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, -14}},
    // 104: capital S, normal.
    {104, OneStroke, 11, kShifted,
     {12, -3, -5, -3, 0, 12, 0, -4, -8, 17},
     {-10, -3, 0, 3, 5, 9, 7, 4, 0, -15}},
    // 106: capital T, normal.
    {106, TwoStroke, 11, kShifted,
     {2, -1, 7, 7, -7, 0, 0, 0, 0, 11},
     {-14, 0, 0, 0, 0, 0, 28, 0, 0, -14}},
    // 108: capital U, normal.
    {108, OneStroke, 11, kShifted,
     {1, 0, 0, 2, 3, 3, 3, 2, 0, 5},
     {-14, 0, 22, 4, 2, 0, -2, -4, -22, 14}},
    // 110: capital V, normal.
    {110, OneStroke, 11, kShifted,
     {1, 0, 7, 7, 0, 0, 0, 0, 0, 4},
     {-14, 0, 28, -28, 0, 0, 0, 0, 0, 14}},
    // 112: capital W, normal.
    {112, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 0, 0, 0, 0, 5, 5, 5, -5, 0, 0, 0, 0, 0, 0, 5, 5, 4},
     {-14, 0, 0, 0, 0, 0, 0, 28, -18, 18, -18, 0, 0, 0, 0, 0, 0, 18, -28, 14}},
    // 113: capital X, normal; the same values as the Cyrillic capital Х.
    {113, TwoStroke, 11, kShifted,
     {1, -1, 10, 10, 10, 0, -15, -10, -10, 24},
     {-14, 0, 18, 18, -36, 0, 0, 18, 18, -22}},
    // 114: capital Y, normal.
    {114, LongTwoStroke, 21, kShifted,
     {2, -1, 0, 0, 0, 0, 0, 0, 7, 7, -7, 0, 0, 0, 0, 0, 0, 0, 0, 11},
     {-14, 0, 0, 0, 0, 0, 0, 0, 14, -14, 14, 0, 0, 0, 0, 0, 0, 0, 14, -14}},
    // 115: capital Z, normal.
    {115, OneStroke, 11, kShifted,
     {1, 0, 13, -13, 13, 0, 0, 0, 0, 5},
     {-14, 0, 0, 28, 0, 0, 0, 0, 0, -14}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphLatinCapitals() { return kSources; }

}  // namespace zembrin
