// The palette signs and shifted punctuation in normal and small size (tables 137-155, 162-173,
// 214-219 and 245).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 137: infinity, normal.
    {137, OneStroke, 11, kPlain,
     {9, 10, 7, -7, -10, -10, -7, 7, 10, 19},
     {-2, -8, 8, 8, -8, -8, 8, 8, -8, 2}},
    // 138: infinity, small.
    {138, OneStroke, 11, kPlain,
     {4, 5, 4, -4, -5, -5, -3, 3, 5, 10},
     {-1, -4, 4, 4, -4, -4, 4, 4, -4, 1}},
    // 139: double arrow to the right, normal; upper bar and head, then the lower bar leftwards.
    {139, LongTwoStroke, 21, kPlain,
     {-12, -1, 0, 0, 0, 0, 62, -5, 9, -9, 6, 0, 0, 0, 0, 0, 0, -31, -32, 56},
     {-2, 0, 0, 0, 0, 0, 0, -6, 10, 10, -7, 0, 0, 0, 0, 0, 0, 0, 0, -5}},
    // 140: double arrow to the right, small.
    {140, LongTwoStroke, 21, kPlain,
     {-6, -1, 0, 0, 0, 0, 31, -2, 4, -4, -29, 0, 0, 0, 0, 0, 0, 0, 31, -3},
     {-1, 0, 0, 0, 0, 0, 0, -3, 5, 6, -3, 0, 0, 0, 0, 0, 0, 0, 0, -4}},
    // 141: double arrow both ways, normal; each stroke a bar and one head.
    {141, LongTwoStroke, 21, kPlain,
     {37, -1, 0, 0, 0, 0, -29, 6, -9, 9, -6, 0, 0, 0, 0, 29, -6, 9, -9, 18},
     {-3, 0, 0, 0, 0, 0, 0, -8, 11, 12, -8, 0, 0, 0, 0, 0, 8, -12, -11, 11}},
    // 142: double arrow both ways, small. The half in step 0 leaves the pen one pixel above
    // the line from an even y and on it from an odd y.
    {142, LongTwoStroke, 21, kPlain,
     {19, -1, 0, 0, 0, 0, -16, 3, -5, 5, -3, 0, 0, 0, 0, 16, -3, 5, -5, 8},
     {-1.5, 0, 0, 0, 0, 0, 0, -3, 6, 6, -4, 0, 0, 0, 0, 0, 4, -6, -6, 4}},
    // 143: degree sign, normal.
    {143, OneStroke, 11, kPlain,
     {4, 2, 2, 0, -2, -2, -2, 0, 2, 6},
     {-18, 0, 2, 2, 2, 0, -2, -2, -2, 18}},
    // 144: degree sign, small.
    {144, OneStroke, 11, kPlain,
     {3, 1, 1, 0, -1, -1, -1, 0, 1, 3},
     {-9, 0, 1, 1, 1, 0, -1, -1, -1, 9}},
    // 145: angle sign, normal; the ray and the base, then the arc.
    {145, LongTwoStroke, 21, kPlain,
     {12, -1, 0, 0, 0, 0, 0, 0, -14, 18, -7, 0, 0, 0, 0, 0, -1, -3, -3, 18},
     {-11, 1, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, -5, -4, -2, 0}},
    // 146: angle sign, small.
    {146, LongTwoStroke, 21, kPlain,
     {6, -1, 0, 0, 0, 0, 0, 0, -7, 9, -3, 0, 0, 0, 0, 0, 0, -1, -3, 9},
     {-5, 1, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, -2, -2, -2, 0}},
    // 147: perpendicular sign, normal; ends one pixel below the line.
    {147, TwoStroke, 11, kPlain,
     {9, -1, 12, 12, 1, -13, 0, 0, 0, 11},
     {10, 0, 0, 0, 0, 0, -4, -16, -4, 15}},
    // 148: perpendicular sign, small.
    {148, TwoStroke, 11, kPlain,
     {4.5, -1, 6, 6, 1, -8.5, 0, 0, 0, 7},
     {3, 0, 0, 0, 0, 2, -2, -10, -2, 9}},
    // 149: dollar sign, normal; the S, then the bar.
    {149, LongTwoStroke, 21, kPlain,
     {10, -1, -6, -2, 0, 9, 0, -2, -5, -2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 10},
     {-4, -2, 0, 2, 3, 8, 3, 2, 0, -2, -18, 0, 0, 0, 0, 0, 0, 0, 22, -14}},
    // 150: dollar sign, small.
    {150, LongTwoStroke, 21, kPlain,
     {5, -1, -3, -1, 0, 5, 0, -1, -3, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 6},
     {0, -2, 0, 1, 2, 4, 2, 1, 0, -1, -11, 0, 0, 0, 0, 0, 0, 0, 15, -11}},
    // 151: percent sign, second half: the slash and the lower right ring; ends at (11, -8).
    {151, LongTwoStroke, 21, kPlain,
     {7, -1, 0, 0, 0, 0, 0, 0, 0, -29, 26, 2, 2, 0, -2, -2, -2, 0, 2, 8},
     {-22, 2, 0, 0, 0, 0, 0, 0, 0, 43, -27, 0, 2, 2, 2, 0, -2, -2, -2, -4}},
    // 153: percent sign, first half: the upper left ring; ends at (10, 8), where 151 starts.
    {153, OneStroke, 11, kPlain,
     {4, 2, 2, 0, -2, -2, -2, 0, 2, 6},
     {-10, 0, 2, 2, 2, 0, -2, -2, -2, 18}},
    // 155: at sign, normal; the inner bowl and its stem, then the outer curl.
    {155, LongTwoStroke, 21, kPlain,
     {15, -1, -6, -2, 0, 2, 6, 0, 0, 7, 0, 0, -3, -14, -3, 0, 3, 12, 3, 6},
     {-2, 0, 0, 2, 4, 2, 0, -8, 8, -4, -1, -6, -3, 0, 3, 16, 3, 0, -2, -12}},
    // 162: underscore, normal; the second stroke is a press without movement.
    {162, TwoStroke, 11, kPlain,
     {0, 4, 8, 8, 2, 2, 0, 0, 0, 4},
     {10, 0, 0, 0, 0, 0, 0, 0, 0, -10}},
    // 163: underscore, small.
    {163, TwoStroke, 11, kPlain,
     {-1, 2, 6, 6, 0, 0, 0, 0, 0, 2},
     {5, 0, 0, 0, 0, 0, 0, 0, 0, -5}},
    // 164: left brace, normal; the upper half down to the point, then the lower half up.
    {164, LongTwoStroke, 21, kPlain,
     {12, -1, 0, 0, -3, -3, -1, 0, -2, -8, 18, 0, 0, -4, -3, -1, 0, -2, -8, 20},
     {-22, 0, 0, 0, 1, 3, 4, 9, 3, 2, 22, 0, 0, -1, -3, -4, -9, -3, -2, 0}},
    // 165: left brace, small.
    {165, LongTwoStroke, 21, kPlain,
     {7, -1, 0, 0, -3, -2, -1, 0, -2, -5, 14, 0, 0, -4, -2, -1, 0, -2, -5, 16},
     {-17, 0, 0, 0, 1, 2, 3, 4, 2, 1, 13, 0, 0, -1, -1, -2, -6, -2, -1, 4}},
    // 166: right brace, normal; from the point up, then from the point down.
    {166, LongTwoStroke, 21, kPlain,
     {14, -1, 0, 0, -7, -2, 0, -1, -3, -4, 18, 0, 0, -8, -2, 0, -1, -3, -4, 18},
     {0, 0, 0, 0, -2, -3, -9, -4, -3, -1, 22, 0, 0, 2, 3, 9, 4, 3, 1, -22}},
    // 167: right brace, small; the pen ends inside its width.
    {167, LongTwoStroke, 21, kPlain,
     {10, -1, 0, 0, -4, -2, 0, -1, -2, -4, 14, 0, 0, -5, -2, 0, -1, -2, -4, 8},
     {-4, 0, 0, 0, -1, -2, -4, -3, -2, -1, 13, 0, 0, 1, 2, 6, 2, 1, 1, -9}},
    // 168: tilde, normal.
    {168, OneStroke, 11, kPlain,
     {4, 0, 2, 3, 3, 6, 3, 3, 2, 8},
     {2, 0, -4, -2, 1, 4, 1, -2, -4, 4}},
    // 169: tilde, small.
    {169, OneStroke, 11, kPlain,
     {2, 0, 1, 2, 1, 3, 1, 2, 1, 4},
     {1, 0, -2, -1, 1, 1, 1, -1, -2, 2}},
    // 170: ampersand, normal; tail, loop and bowl in one stroke, then the arm round the bowl.
    {170, LongTwoStroke, 21, kPlain,
     {14, -1, -8, -1, 2, 2, 1, -1, -4, -1, 10, 0, 0, 0, 0, -4, -4, -2, 0, 18},
     {10, -1, -11, -2, -2, 0, 2, 2, 5, 3, -3, 0, 0, 0, 0, 7, 0, -2, -2, -6}},
    // 171: ampersand, small.
    {171, LongTwoStroke, 21, kPlain,
     {8, -1, -3, -1, 1, 1, 1, -1, -2, 0, 5, 0, 0, 0, 0, -2, -2, -1, 0, 6},
     {5, -1, -5, -1, -1, 0, 1, 1, 3, 1, -2, 0, 0, 0, 0, 4, 0, -1, -1, -3}},
    // 172: number sign, normal; left upright and lower bar, then right upright and upper bar.
    {172, LongTwoStroke, 21, kPlain,
     {16, -1, 0, 0, 0, 0, -5, 2, -8, 25, -9, 0, 0, 0, 0, 6, -2, 7, -24, 23},
     {-9, 4, 0, 0, 0, 0, 19, -7, 0, 0, 7, 0, 0, 0, 0, -23, 7, 0, 0, 2}},
    // 173: number sign, small.
    {173, LongTwoStroke, 21, kPlain,
     {7, -1, 0, 0, 0, 0, -2, 1, -5, 13, -4, 0, 0, 0, 0, 3, -1, 4, -12, 11},
     {-4, 3, 0, 0, 0, 0, 8, -4, 0, 0, 4, 0, 0, 0, 0, -11, 3, 0, 0, 1}},
    // 214: bar of the division sign, normal; the pen goes back onto the bar, to (2, 0).
    {214, OneStroke, 11, kPlain,
     {0, 4, 20, -14, 0, 0, 0, 0, 0, -8},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 215: bar of the division sign, small; the pen stays at the bar's right end.
    {215, OneStroke, 11, kPlain,
     {-1, 2, 10, -7, 0, 0, 0, 0, 0, 7},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 216: integral sign, normal; ends one pixel above the line.
    {216, LongTwoStroke, 21, kPlain,
     {12, -1, 0, 2, 0, -6, 0, 0, 0, 0, 0, 0, -6, 0, 2, 0, 0, 0, 0, 14},
     {-24, 0, 2, 0, -3, 0, 16, 4, 4, 4, -2, 16, 0, -3, 0, 3, 2, 0, 0, -18}},
    // 217: integral sign, small; ends on its starting line.
    {217, LongTwoStroke, 21, kPlain,
     {6, -1, 0, 1, 0, -3, 0, 0, 0, 0, 0, 0, -3, 0, 1, 0, 0, 0, 0, 8},
     {-12, 0, 1, 0, -2, 0, 8, 2, 2, 2, -1, 8, 0, -2, 0, 2, 1, 0, 0, -8}},
    // 218: nabla, normal.
    {218, OneStroke, 11, kPlain,
     {-4, 0, 8, 1, 1, 8, -18, 2, 0, 26},
     {-8, 0, 16, 2, -2, -16, 0, 0, 0, 8}},
    // 219: nabla, small.
    {219, OneStroke, 11, kPlain,
     {-4, 0, 4, 1, 1, 4, -10, 1, 0, 14},
     {-5, 0, 8, 2, -2, -8, 0, 0, 0, 5}},
    // 245: at sign, small.
    {245, LongTwoStroke, 21, kPlain,
     {9, -1, -3, -1, 0, 1, 3, 0, 0, 4, 0, 0, -2, -7, -2, 0, 2, 6, 2, 2},
     {-1, 0, 0, 1, 3, 1, 0, -5, 5, -3, -1, -2, -2, 0, 2, 8, 2, 0, -1, -7}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphPaletteSigns() { return kSources; }

}  // namespace zembrin
