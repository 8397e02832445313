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
    // 2: plus sign, small. The bar from x 1 to 11 and back, then the upright.
    {2, TwoStroke, 11, kPlain,
     {2, -1, 10, -6, 0, 0, 0, 0, 0, 9},
     {0, 0, 0, 0, 0, 0, -3, 4, 4, -5}},
    // 3: minus sign, normal. The bar from x 4 to 24; the second stroke is a press on the bar.
    {3, TwoStroke, 11, kPlain,
     {4, 4, 16, 0, 0, -10, 0, 0, 0, 14},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 4: minus sign, small.
    {4, TwoStroke, 11, kPlain,
     {1, 2, 8, 0, 0, -5, 0, 0, 0, 8},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 5: equals sign, normal. The lower bar, then the upper one.
    {5, TwoStroke, 11, kPlain,
     {5, -1, 10, 10, 0, -20, 7, 7, 6, 4},
     {5, 0, 0, 0, 0, -9, 0, 0, 0, 4}},
    // 6: equals sign, small.
    {6, TwoStroke, 11, kPlain,
     {4.5, -1, 4, 4, 0, -11, 3, 4, 3, 7},
     {3, 0, 0, 0, 0, -5, 0, 0, 0, 2}},
    // 7: fraction bar, 57 pixels from 8 left of the pen; the pen stays at its right end.
    {7, TwoStroke, 11, kPlain,
     {-8, 4, 10, 10, 1, 10, 4, 14, 4, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 8: multiplication dot, normal, on the baseline.
    {8, OneStroke, 11, kPlain,
     {8, 0, 3, 0, -3, 0, 3, 0, 0, 9},
     {7, 0, 0, 3, 0, -3, 3, 0, 0, -10}},
    // 9: multiplication dot, small.
    {9, OneStroke, 11, kPlain,
     {4, 0, 3, 0, -3, 0, 3, 0, 0, 4},
     {3, 0, 0, 3, 0, -3, 3, 0, 0, -6}},
    // 10: division colon, normal: one dot above and one below the bar of the division sign.
    {10, LongTwoStroke, 21, kPlain,
     {11, -1, -2, 0, 0, 0, 0, 3, 0, -3, 0, 0, 0, 0, 0, 3, 0, -3, 3, 10},
     {-9, 0, 0, 0, 0, 0, 3, 0, -3, 3, 11, 0, 0, 0, 0, 0, 3, 0, -3, -5}},
    // 11: division colon, small.
    {11, TwoStroke, 11, kPlain,
     {4, -1, -1, 1, 0, -1, -2, 1, 0, 7},
     {-4, 0, 0, 1, 0, 4, 0, 1, 0, -2}},
    // 13: digit 1, normal.
    {13, OneStroke, 11, kPlain,
     {-2, 2, 2, 2, 2, 2, 0, 0, 0, 8},
     {-5, -2, -2, -2, -2, -2, 10, 10, 10, -15}},
    // 14: digit 1, small.
    {14, OneStroke, 11, kPlain,
     {-1, 1, 1, 1, 1, 1, 0, 0, 0, 4},
     {-3, -1, -1, -1, -1, -1, 5, 5, 5, -7}},
    // 15: digit 2, normal.
    {15, OneStroke, 11, kPlain,
     {1, 0, 3, 4, 4, 1, -12, 13, 0, 4},
     {-10, 0, -4, -1, 3, 5, 21, 0, 0, -14}},
    // 16: digit 2, small.
    {16, OneStroke, 11, kPlain,
     {1, 0, 1, 2, 2, 1, -6, 7, 0, 2},
     {-5, 0, -2, -1, 1, 3, 11, 0, 0, -7}},
    // 17: opening parenthesis, normal.
    {17, OneStroke, 11, kPlain,
     {10, 0, -3, -3, -2, 0, 2, 3, 3, 5},
     {-20, 0, 3, 5, 7, 7, 6, 4, 1, -13}},
    // 18: opening parenthesis, small.
    {18, OneStroke, 11, kPlain,
     {6, 0, -2, -2, 0, 1, 3, 0, 0, 3},
     {-10, 0, 2, 3, 6, 3, 2, 0, 0, -6}},
    // 19: closing parenthesis, normal.
    {19, OneStroke, 11, kPlain,
     {1, 0, 3, 3, 2, 0, -2, -3, -3, 14},
     {-20, 0, 3, 5, 7, 7, 6, 4, 1, -13}},
    // 20: closing parenthesis, small.
    {20, OneStroke, 11, kPlain,
     {1, 0, 2, 2, 0, -1, -3, 0, 0, 7},
     {-10, 0, 2, 3, 6, 3, 2, 0, 0, -6}},
    // 21: digit 3, normal.
    {21, OneStroke, 11, kPlain,
     {1, 4, 5, 3, -7, 7, -1, -4, -7, 17},
     {-12, -3, 0, 5, 9, 6, 6, 3, -2, -12}},
    // 22: digit 3, small.
    {22, OneStroke, 11, kPlain,
     {1, 2, 2, 2, -4, 4, -1, -2, -3, 9},
     {-6, -2, 0, 2, 5, 3, 4, 1, -1, -6}},
    // 23: digit 4, normal: the stem, the slant and the bar; the stem reaches 23 above the pen.
    {23, OneStroke, 11, kPlain,
     {10, 0, 0, -9, 13, 0, 0, 0, 0, 4},
     {11, 0, -34, 26, 0, 0, 0, 0, 0, -3}},
    // 24: digit 4, small; the pen ends one pixel below the line.
    {24, OneStroke, 11, kPlain,
     {5, 0, 0, -4, 7, 0, 0, 0, 0, 3},
     {7, 0, -15, 10, 0, 0, 0, 0, 0, -1}},
    // 25: digit 5, normal.
    {25, OneStroke, 11, kPlain,
     {13, -11, -1, 7, 5, 0, -4, -6, -3, 18},
     {-15, 0, 13, -2, 4, 9, 5, 0, -3, -11}},
    // 26: digit 5, small; the pen ends one pixel above the line.
    {26, OneStroke, 11, kPlain,
     {7, -5, -1, 3, 3, 0, -2, -3, -2, 9},
     {-8, 0, 7, -1, 2, 5, 2, 0, -1, -7}},
    // 27: digit 0, normal: a narrow oval.
    {27, OneStroke, 11, kPlain,
     {6, -4, -1, 1, 4, 4, 1, -1, -4, 11},
     {-15, 4, 10, 11, 4, -4, -11, -10, -4, 15}},
    // 28: digit 0, small.
    {28, OneStroke, 11, kPlain,
     {4, -2, -1, 1, 2, 2, 1, -1, -2, 6},
     {-8, 2, 5, 6, 2, -2, -6, -5, -2, 8}},
    // 29: digit 6, normal.
    {29, OneStroke, 11, kPlain,
     {11, -8, -2, 4, 5, 3, 0, -4, -7, 16},
     {-15, 7, 16, 6, 0, -5, -6, -4, 2, -1}},
    // 30: digit 6, small.
    {30, OneStroke, 11, kPlain,
     {6, -4, -1, 2, 2, 2, 0, -2, -4, 9},
     {-8, 4, 8, 3, 0, -2, -3, -2, 1, -1}},
    // 31: digit 7, normal.
    {31, OneStroke, 11, kPlain,
     {1, 0, 12, -4, -4, 8, -4, -4, 0, 13},
     {-15, 0, 0, 15, 0, 0, 0, 14, 0, -14}},
    // 32: digit 7, small.
    {32, OneStroke, 11, kPlain,
     {1, 0, 6, -2, -2, 4, -2, -2, 0, 7},
     {-8, 0, 0, 8, 0, 0, 0, 7, 0, -7}},
    // 33: digit 8, normal.
    {33, OneStroke, 11, kPlain,
     {7, -5, 0, 11, -6, -6, 11, 0, -5, 11},
     {-15, 3, 3, 15, 8, -8, -15, -3, -3, 15}},
    // 34: digit 8, small.
    {34, OneStroke, 11, kPlain,
     {4, -3, 0, 6, -3, -3, 6, 0, -3, 6},
     {-8, 2, 2, 7, 4, -4, -7, -2, -2, 8}},
    // 35: digit 9, normal.
    {35, OneStroke, 11, kPlain,
     {13, 0, -4, -5, -3, 0, 3, 9, -1, 6},
     {-3, -8, -4, 0, 4, 6, 4, -1, 16, -14}},
    // 36: digit 9, small.
    {36, OneStroke, 11, kPlain,
     {7, 0, -2, -3, -1, 0, 1, 5, 0, 3},
     {-2, -4, -2, 0, 2, 3, 2, 0, 8, -7}},
    // 37: comma, normal.
    {37, OneStroke, 11, kPlain,
     {2, 0, 2, -2, 2, 0, -1, -2, 0, 10},
     {6, 0, 0, 2, 0, 3, 3, 3, 0, -17}},
    // 38: comma, small.
    {38, OneStroke, 11, kPlain,
     {1, 0, 2, -2, 2, 0, -1, -2, 0, 5},
     {3, 0, 0, 2, 0, 3, 3, 3, 0, -14}},
    // 39: less-than sign, normal.
    {39, TwoStroke, 11, kPlain,
     {25, -1, -12, -11, 0, 0, 12, 12, 0, 3},
     {-8, 0, 4, 4, 0, 0, 4, 4, 0, -8}},
    // 40: less-than sign, small.
    {40, TwoStroke, 11, kPlain,
     {12, -1, -6, -5, 0, 0, 6, 6, 0, 2},
     {-4, 0, 2, 2, 0, 0, 2, 2, 0, -4}},
    // 41: greater-than sign, normal.
    {41, TwoStroke, 11, kPlain,
     {2, -1, 12, 12, 0, 0, -12, -12, 0, 27},
     {-8, 0, 4, 4, 0, 0, 4, 4, 0, -8}},
    // 42: greater-than sign, small.
    {42, TwoStroke, 11, kPlain,
     {1, -1, 6, 6, 0, 0, -6, -6, 0, 14},
     {-4, 0, 2, 2, 0, 0, 2, 2, 0, -4}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSignsAndDigits() { return kSources; }

}  // namespace zembrin
