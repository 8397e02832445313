// Mathematical signs, brackets and punctuation in normal and small size: root, vertical bar,
// relation signs, plus-minus, arrows, square brackets, element-of, arc, brace, semicolon, question
// and exclamation marks, quotes, slashes, pi and the arrows above a letter (tables 57-74 and
// 116-136).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kShifted = true;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 57: root sign, normal: a tick, the long up-stroke and the bar; the second stroke is a press
    // on the bar, and the pen ends on the line at (31, 0).
    {57, LongTwoStroke, 21, kPlain,
     {0, -1, 4, 4, 3, 3, 4, -1, 10, 9, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 2, 5, 6, -17, -17, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20}},
    // 58: root sign, small; the pen stays at the bar's right end, (29, -12).
    {58, LongTwoStroke, 21, kPlain,
     {0, -1, 1, 5, -1, 4, -1, 20, 2, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 2, 7, -1, -21, 1, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 59: vertical bar, normal: from well above the capitals to below the baseline.
    {59, OneStroke, 11, kPlain,
     {5, 0, 0, 0, 0, 0, 0, 0, 0, 5},
     {-20, 0, 6, 6, 6, 6, 6, 6, 0, -16}},
    // 60: vertical bar, small.
    {60, OneStroke, 11, kPlain,
     {5, 0, 0, 0, 0, 0, 0, 0, 0, 5},
     {-10, 0, 3, 3, 3, 3, 3, 3, 0, -8}},
    // 61: less-or-equal sign, normal: the angle, then the bar under it.
    {61, LongTwoStroke, 21, kPlain,
     {23, -1, -9, 0, 0, 0, 0, -10, 10, 10, -20, 0, 0, 0, 0, 0, 0, 10, 10, 4},
     {-12, 0, 3, 0, 0, 0, 0, 3, 3, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, -6}},
    // 62: less-or-equal sign, small.
    {62, LongTwoStroke, 21, kPlain,
     {11, -1, -9, 0, 0, 0, 0, 0, 0, 10, -10, 0, 0, 0, 0, 0, 0, 0, 10, 2},
     {-6, 0, 3, 0, 0, 0, 0, 0, 0, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, -5}},
    // 63: greater-or-equal sign, normal.
    {63, LongTwoStroke, 21, kPlain,
     {4, -1, 10, 0, 0, 0, 0, 10, -10, -10, 0, 0, 0, 0, 0, 0, 0, 10, 10, 4},
     {-12, 0, 3, 0, 0, 0, 0, 3, 3, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, -6}},
    // 64: greater-or-equal sign, small.
    {64, LongTwoStroke, 21, kPlain,
     {2, -1, 10, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, 10, 2},
     {-6, 0, 3, 0, 0, 0, 0, 0, 0, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, -5}},
    // 65: plus-minus sign, normal: the plus in one stroke, then the minus; ends one pixel above the
    // line.
    {65, LongTwoStroke, 21, kPlain,
     {4, -1, 18, 0, 0, 0, 0, -9, 0, 0, -9, 0, 0, 0, 0, 0, 0, 9, 9, 4},
     {-5, 0, 0, 0, 0, 0, 0, 0, -7, 13, 5, 0, 0, 0, 0, 0, 0, 0, 0, -7}},
    // 66: plus-minus sign, small.
    {66, LongTwoStroke, 21, kPlain,
     {2, -1, 10, 0, 0, 0, 0, -5, 0, 0, -5, 0, 0, 0, 0, 0, 0, 0, 10, 2},
     {-3, 0, 0, 0, 0, 0, 0, 0, -3, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0, -5}},
    // 67: right arrow, normal: the shaft, then the head.
    {67, LongTwoStroke, 21, kPlain,
     {-4, -1, 20, 0, 0, 0, 0, 0, 20, 20, -8, 0, 0, 0, 0, 0, 0, 8, -8, 6},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 5, 6, -6}},
    // 68: right arrow, small.
    {68, LongTwoStroke, 21, kPlain,
     {-1, -1, 10, 0, 0, 0, 0, 0, 10, 10, -4, 0, 0, 0, 0, 0, 0, 4, -4, 2},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, 0, 2, 3, -3}},
    // 69: opening square bracket, normal.
    {69, OneStroke, 11, kPlain,
     {13, 0, -9, 0, 0, 0, 9, 0, 0, 4},
     {-20, 0, 0, 11, 11, 11, 0, 0, 0, -13}},
    // 70: closing square bracket, normal.
    {70, OneStroke, 11, kPlain,
     {3, 0, 9, 0, 0, 0, -9, 0, 0, 13},
     {-20, 0, 0, 11, 11, 11, 0, 0, 0, -13}},
    // 71: opening square bracket, small.
    {71, OneStroke, 11, kPlain,
     {7, 0, -5, 0, 0, 5, 0, 0, 0, 3},
     {-10, 0, 0, 8, 8, 0, 0, 0, 0, -6}},
    // 72: closing square bracket, small.
    {72, OneStroke, 11, kPlain,
     {2, 0, 5, 0, 0, -5, 0, 0, 0, 8},
     {-10, 0, 0, 8, 8, 0, 0, 0, 0, -6}},
    // 73: element-of sign, normal: the rounded C, then its middle bar.
    {73, LongTwoStroke, 21, kPlain,
     {19, -1, -7, 0, 0, -4, -1, 1, 4, 8, -2, 0, 0, 0, 0, 0, 0, -5, -6, 19},
     {-6, 0, 0, 0, 0, 2, 6, 6, 2, 0, -8, 0, 0, 0, 0, 0, 0, 0, 0, -2}},
    // 74: element-of sign, small.
    {74, LongTwoStroke, 21, kPlain,
     {11, -1, -3, 0, 0, 0, -2, 0, 2, 4, -1, 0, 0, 0, 0, 0, 0, 0, -5, 12},
     {-4, 0, 0, 0, 0, 0, 2, 4, 2, 0, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 116: wide arc, lowest in its middle at the pen; ends (-6, -16).
    {116, OneStroke, 11, kPlain,
     {-19, 4, 5, 5, 5, 5, 5, 5, 4, -25},
     {-6, 2, 2, 1, 1, -1, -1, -2, -2, -10}},
    // 117: semicolon: the dot, then the comma.
    {117, LongTwoStroke, 21, kPlain,
     {8, -1, -1, 0, 0, 0, 0, 2, 0, -1, 0, 0, 0, 0, 1, 0, -1, -1, -2, 13},
     {-9, 0, 0, 0, 0, 0, 3, 0, -2, 0, 13, 0, 0, 0, 0, 3, 3, 3, 2, -16}},
    // 118: question mark, normal: the hook and stem, then the dot.
    {118, LongTwoStroke, 21, kPlain,
     {3, -1, 2, 3, 4, 2, -1, -4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, -1, 7},
     {-14, 0, -3, -1, 1, 3, 4, 4, 4, 3, 6, 0, 0, 0, 0, 0, 0, 3, 0, -10}},
    // 119: question mark, small.
    {119, LongTwoStroke, 21, kPlain,
     {2, -1, 1, 0, 3, 1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3},
     {-7, 0, -2, 0, 0, 2, 2, 1, 2, 1, 4, 0, 0, 0, 0, 0, 0, 0, 2, -5}},
    // 120: exclamation mark, normal: the tapering stem, filled down its middle, then the dot.
    {120, LongTwoStroke, 21, kPlain,
     {6, -1, -1, 0, 1, 1, 1, -1, 0, -1, 0, 0, 0, 0, 0, 0, 1, 0, -1, 7},
     {-18, 0, 0, 10, 9, -9, -10, 0, 8, 8, 9, 0, 0, 0, 0, 0, 0, 3, 0, -10}},
    // 121: exclamation mark, small.
    {121, LongTwoStroke, 21, kPlain,
     {4, -1, -1, 0, 0, 0, 0, 1, 1, 0, -1, 0, 0, 0, 0, 0, 0, 1, 0, 3},
     {-9, 0, 0, 0, 0, 0, 5, 3, -3, -5, 12, 0, 0, 0, 0, 0, 0, 0, 2, -5}},
    // 122: horizontal brace, 80 wide and centred on the pen, ends up and middle point down: the
    // left half, then the right half; ends (-13, 21).
    {122, LongTwoStroke, 21, kPlain,
     {-39, -1, 1, 3, 4, 12, 12, 5, 2, 1, 40, -1, -3, -4, -12, -12, -5, -2, -1, -13},
     {-13, 0, 5, 3, 1, 0, 0, 2, 3, 4, -18, 5, 3, 1, 0, 0, 2, 3, 4, 16}},
    // 123: apostrophe: a short wedge, thickest at its top, high above the line.
    {123, OneStroke, 11, kPlain,
     {3, 0, 1, -1, 0, 0, 0, 0, 0, 4},
     {-10, 0, 0, 6, -6, 0, 0, 0, 0, 10}},
    // 124: apostrophe (the same values as 123).
    {124, OneStroke, 11, kPlain,
     {3, 0, 1, -1, 0, 0, 0, 0, 0, 4},
     {-10, 0, 0, 6, -6, 0, 0, 0, 0, 10}},
    // 125: double quote, normal.
    {125, TwoStroke, 11, kPlain,
     {3, -1, 0, 0, 4, 0, 0, 0, 0, 3},
     {-18, 0, 6, 6, -12, 0, 6, 6, 0, 6}},
    // 126: double quote, small.
    {126, TwoStroke, 11, kPlain,
     {3, -1, 0, 0, 4, 0, 0, 0, 0, 3},
     {-10, 0, 6, 6, -12, 0, 6, 6, 0, -2}},
    // 127: slash, normal.
    {127, OneStroke, 11, kPlain,
     {15, 0, -2, -2, -2, -2, -2, -2, -2, 15},
     {-16, 0, 4, 4, 4, 4, 4, 4, 4, -12}},
    // 128: slash, small.
    {128, OneStroke, 11, kPlain,
     {7, 0, -1, -1, -1, -1, -1, -1, -1, 8},
     {-8, 0, 2, 2, 2, 2, 2, 2, 2, -6}},
    // 129: backslash, normal.
    {129, OneStroke, 11, kPlain,
     {1, 0, 2, 2, 2, 2, 2, 2, 2, 1},
     {-16, 0, 4, 4, 4, 4, 4, 4, 4, -12}},
    // 130: backslash, small.
    {130, OneStroke, 11, kPlain,
     {0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
     {-8, 0, 2, 2, 2, 2, 2, 2, 2, -6}},
    // 131: pi, small: the bar and the right leg, then the left leg; ends one pixel above the line.
    {131, LongTwoStroke, 21, kPlain,
     {2, -1, 1, 0, 0, 9, -3, 0, 1, 1, -6, 0, 0, 0, 0, 0, 0, 0, -1, 8},
     {-4, 0, -1, 0, 0, 0, 0, 7, 2, -1, -8, 0, 0, 0, 0, 0, 0, 6, 3, -5}},
    // 132: pi, normal (drawn 3 pixels higher).
    {132, LongTwoStroke, 21, kShifted,
     {3, -1, 2, 18, -6, 0, 0, 1, 2, 1, -12, 0, 0, 0, 0, 0, -1, -1, -1, 19},
     {0, 0, -2, 0, 0, 8, 7, 2, 1, -1, -17, 0, 0, 0, 0, 8, 6, 3, 1, -16}},
    // 133: left arrow, normal: the shaft, then the head.
    {133, LongTwoStroke, 21, kPlain,
     {55, -1, -20, 0, 0, 0, 0, 0, -20, -19, 8, 0, 0, 0, 0, 0, 0, -8, 8, 50},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 5, 6, -6}},
    // 134: left arrow, small.
    {134, LongTwoStroke, 21, kPlain,
     {28, -1, -10, 0, 0, 0, 0, 0, -10, -9, 4, 0, 0, 0, 0, 0, 0, -4, 4, 24},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, 0, 2, 3, -3}},
    // 135: arrow above a capital, from 39 left of the pen to 9 right of it; ends where it started.
    {135, LongTwoStroke, 21, kPlain,
     {-38, -1, 24, 0, 0, 0, 0, 0, 12, 12, -7, 0, 0, 0, 0, 0, 0, 7, -7, -2},
     {-27, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 5, 6, 21}},
    // 136: arrow above a lower-case letter, from 28 left of the pen to 2 right of it; ends (6, 0).
    {136, LongTwoStroke, 21, kPlain,
     {-27, -1, 15, 0, 0, 0, 0, 0, 8, 7, -4, 0, 0, 0, 0, 0, 0, 4, -4, 8},
     {-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, 0, 2, 3, 13}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSymbols() { return kSources; }

}  // namespace zembrin
