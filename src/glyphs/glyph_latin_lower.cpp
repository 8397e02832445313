// The lower-case Latin letters in normal size, and the small x, y and z (tables 43-49, 51, 53, 55
// and the odd tables 75-111).
//
// Letters sit between the x-height 5 above the pen and the baseline 10 below it; ascenders reach
// 14 above the pen and descenders 21 below. Round bowls are boxes with cut corners.
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 43: x, normal. The falling stroke, then the rising one.
    {43, TwoStroke, 11, kPlain,
     {3, -1, 7, 7, 0, 0, -7, -7, 0, 18},
     {-5, 0, 7, 8, -15, 0, 8, 7, 0, -10}},
    // 44: x, small.
    {44, TwoStroke, 11, kPlain,
     {2, -1, 5, 5, 0, 0, -5, -5, 0, 11},
     {-4, 0, 4, 5, -9, 0, 4, 5, 0, -5}},
    // 45: y, normal. The short arm, then the long one down to the hooked tail.
    {45, TwoStroke, 11, kPlain,
     {3, -1, 3, 4, 6, 0, -6, -4, -3, 14},
     {-5, 0, 8, 7, -15, 0, 15, 10, 2, -22}},
    // 46: y, small.
    {46, TwoStroke, 11, kPlain,
     {2, -1, 3, 3, 4, 0, -4, -4, -2, 11},
     {-4, 0, 3, 2, -5, 0, 5, 5, 1, -7}},
    // 47: z, normal.
    {47, OneStroke, 11, kPlain,
     {2, 0, 12, -6, -6, 12, 0, 0, 0, 4},
     {-5, 0, 0, 8, 7, 0, 0, 0, 0, -10}},
    // 48: z, small.
    {48, OneStroke, 11, kPlain,
     {1, 0, 10, -5, -5, 10, 0, 0, 0, 1},
     {-4, 0, 0, 5, 4, 0, 0, 0, 0, -5}},
    // 49: a, normal. A foot, the stem, the bowl, and the stem again up past the bowl.
    {49, OneStroke, 11, kPlain,
     {15, -3, 0, -8, -2, 0, 2, 8, 0, 6},
     {10, 0, -15, 0, 3, 9, 3, 0, -16, 6}},
    // 51: b, normal.
    {51, OneStroke, 11, kPlain,
     {2, 0, 0, 8, 2, 0, -2, -8, 0, 14},
     {-14, 0, 24, 0, -3, -9, -3, 0, 0, 5}},
    // 53: c, normal.
    {53, OneStroke, 11, kPlain,
     {13, 0, -2, -7, -2, 0, 2, 7, 2, 3},
     {-3, 0, -2, 0, 3, 9, 3, 0, -2, -8}},
    // 55: d, normal. The bowl, then the stem up from its foot.
    {55, OneStroke, 11, kPlain,
     {12, 0, -8, -2, 0, 2, 8, 0, 0, 4},
     {-5, 0, 0, 3, 9, 3, 0, -24, 0, 14}},
    // 75: e, normal. The bar, then round from its right end.
    {75, OneStroke, 11, kPlain,
     {2, 10, 0, -3, -5, -2, 0, 3, 8, 3},
     {2, 0, -4, -3, 0, 3, 9, 3, 0, -10}},
    // 77: f, normal. The stem up into the hook, then the bar at the x-height.
    {77, LongTwoStroke, 21, kPlain,
     {5, -1, 0, 0, 0, 0, 1, 2, 3, 1, -11, 0, 0, 0, 0, 0, 0, 5, 5, 4},
     {10, 0, -11, 0, 0, -10, -2, -1, 0, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
    // 79: g, normal. The bowl, then the stem down into the tail to the left.
    {79, OneStroke, 11, kPlain,
     {12, -8, -2, 0, 2, 8, 0, -3, -7, 14},
     {10, 0, -3, -9, -3, 0, 23, 3, 0, -21}},
    // 81: h, normal.
    {81, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 3, 5, 2, 0, 0, 4},
     {-14, 0, 24, -11, -4, 0, 2, 13, 0, -10}},
    // 83: i, normal; the dot is a dash of four pixels above the stem.
    {83, TwoStroke, 11, kPlain,
     {5, -1, 0, 0, 0, 0, 0, 0, 0, 6},
     {-5, 0, 8, 7, -4, -16, -2, -2, 0, 14}},
    // 85: j, normal. The stem down into the tail to the left, then the dash above.
    {85, LongTwoStroke, 21, kPlain,
     {9, -1, 0, 0, 0, 0, 0, -2, -4, -2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 4},
     {-5, 0, 12, 0, 0, 0, 11, 3, 0, -2, -29, 0, 0, 0, 0, 0, 0, -2, -2, 14}},
    // 87: k, normal. The stem, then the arm in to the stem and the leg out.
    {87, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, -4, -5, 10, 4},
     {-14, 0, 24, 0, 0, 0, 0, 0, 0, 0, -15, 0, 0, 0, 0, 0, 4, 4, 7, -10}},
    // 89: l, normal; the foot turns to the right.
    {89, OneStroke, 11, kPlain,
     {3, 0, 0, 2, 3, 1, 0, 0, 0, 3},
     {-14, 0, 21, 3, 0, -1, 0, 0, 0, -9}},
    // 91: n, normal.
    {91, OneStroke, 21, kPlain,
     {2, 0, 0, 0, 3, 5, 2, 0, 0, 4},
     {-5, 0, 15, -11, -4, 0, 2, 13, 0, -10}},
    // 93: m, normal. The stem and the first arch, then the second arch.
    {93, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 2, 4, 2, 0, 0, 0, 0, 0, 0, 2, 4, 2, 0, 0, 4},
     {-5, 0, 8, 7, -11, -4, 0, 2, 7, 6, -11, 0, 0, 0, -4, 0, 2, 7, 6, -10}},
    // 95: o, normal.
    {95, OneStroke, 11, kPlain,
     {4, 6, 2, 0, -2, -6, -2, 0, 2, 12},
     {-5, 0, 3, 9, 3, 0, -3, -9, -3, 5}},
    // 97: p, normal.
    {97, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 8, 2, 0, -2, -8, 14},
     {-5, 0, 26, -11, 0, -3, -9, -3, 0, 5}},
    // 99: q, normal. The bowl, then the stem down to the tail flicked to the right.
    {99, OneStroke, 11, kPlain,
     {12, -8, -2, 0, 2, 8, 0, 2, 0, 2},
     {10, 0, -3, -9, -3, 0, 26, -2, 0, -19}},
    // 101: r, normal.
    {101, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 3, 3, 3, 1, 0, 2},
     {-5, 0, 15, -10, -4, -1, 0, 1, 0, 4}},
    // 103: s, normal.
    {103, OneStroke, 11, kPlain,
     {12, -2, -6, -2, 9, 1, -2, -6, -2, 14},
     {-3, -2, 0, 3, 5, 4, 3, 0, -2, -8}},
    // 105: t, normal. The stem down into the turn to the right, then the bar.
    {105, LongTwoStroke, 21, kPlain,
     {5, -1, 0, 0, 0, 0, 2, 3, 1, 1, -11, 0, 0, 0, 0, 0, 0, 5, 5, 4},
     {-11, 0, 18, 0, 0, 0, 3, 0, -1, -1, -13, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
    // 107: u, normal.
    {107, OneStroke, 21, kPlain,
     {2, 0, 0, 2, 6, 2, 0, 0, 0, 4},
     {-5, 0, 12, 3, 0, -3, -12, 15, 0, -10}},
    // 109: v, normal.
    {109, OneStroke, 21, kPlain,
     {2, 0, 6, 6, 0, 0, 0, 0, 0, 4},
     {-5, 0, 15, -15, 0, 0, 0, 0, 0, 5}},
    // 111: w, normal. The left half, then the right half down and back up to the middle point.
    {111, LongTwoStroke, 21, kPlain,
     {3, -1, 4, 0, 0, 0, 0, 0, 2, 2, 8, 0, 0, 0, 0, 0, -2, -2, -4, 12},
     {-5, 0, 15, 0, 0, 0, 0, 0, -6, -6, -3, 0, 0, 0, 0, 0, 8, 7, -12, 2}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphLatinLowerCase() { return kSources; }

}  // namespace zembrin
