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
    // 221: small b.
    {221, OneStroke, 11, kPlain,
     {2, 0, 0, 5, 1, 0, -1, -5, 0, 8},
     {-6, 0, 14, 0, -1, -8, -1, 0, 0, 2}},
    // 222: small c; ends a pixel below its line from an even pen y, on it from an odd one.
    {222, OneStroke, 11, kPlain,
     {6, 0, 0, 0, -1, -4, 0, 1, 4, 2},
     {0, 0, 0, -1, -1.5, 0, 6.5, 2, -1, -4}},
    // 223: small d.
    {223, OneStroke, 11, kPlain,
     {5, 0, -4, -1, 0, 1, 4, 0, 0, 3},
     {-2, 0, 0, 1, 8, 1, 0, -14, 0, 6}},
    // 224: small e.
    {224, OneStroke, 11, kPlain,
     {1, 5, 0, -1, -3, -1, 0, 1, 4, 2.5},
     {1, 0, -2, -1, 0, 1, 5, 1, 0, -5}},
    // 225: small f.
    {225, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 0, 3, 0, 0, 0, -5, 0, 0, 0, 0, 0, 0, 4, 2, 0},
     {6, 0, -9, 0, 0, -3, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    // 226: small g.
    {226, OneStroke, 11, kPlain,
     {5, -4, -1, 0, 1, 4, 0, -2, -4, 9},
     {5, 0, -1, -5, -1, 0, 10, 2, 0, -10}},
    // 227: small h.
    {227, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 2, 2, 1, 0, 0, 2},
     {-4, 0, 12, -6, -2, 0, 1, 7, 0, -8}},
    // 229: small i; the dot is a dash of four pixels above the stem.
    {229, TwoStroke, 11, kPlain,
     {3, -1, 0, 0, 0, 0, 0, 0, 0, 3},
     {-2, 0, 5, 5, -2, -10, -2, -2, 0, 8}},
    // 230: small j; its dot stands clear of the stem.
    {230, LongTwoStroke, 21, kPlain,
     {3, -1, 0, 0, 0, 0, 0, -1, -1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 4},
     {-3, 0, 0, 0, 0, 4, 4, 0, 0, -1, -11, 0, 0, 0, 0, 0, 0, -1, 1, 7}},
    // 231: small k.
    {231, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, -3, -3, 7, 1},
     {-5, 0, 12, 0, 0, 0, 0, 0, 0, 0, -9, 0, 0, 0, 0, 0, 2, 3, 4, -7}},
    // 232: small l.
    {232, OneStroke, 11, kPlain,
     {1, 0, 0, 1, 3, 1, 0, 0, 0, 1},
     {-8, 0, 12, 2, 0, -1, 0, 0, 0, -5}},
    // 233: small n.
    {233, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 2, 2, 1, 0, 0, 2},
     {-3, 0, 12, -10, -2, 0, 1, 11, 0, -9}},
    // 234: small m.
    {234, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 0, 1, 3, 1, 0, 0, 0, 0, 0, 0, 1, 3, 1, 0, 0, 2},
     {-3, 0, 6, 6, -10, -2, 0, 1, 5, 6, -10, 0, 0, 0, -2, 0, 1, 5, 6, -9}},
    // 235: small o.
    {235, OneStroke, 11, kPlain,
     {2, 4, 1, 0, -1, -4, -1, 0, 1, 7},
     {-2, 0, 1, 5, 1, 0, -1, -5, -1, 2}},
    // 236: small p.
    {236, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 4, 1, 0, -1, -4, 7},
     {-2, 0, 12, -5, 0, -1, -5, -1, 0, 2}},
    // 238: small q; a tall bowl on the baseline, the stem down with a flick at its foot.
    {238, OneStroke, 11, kPlain,
     {6, -4, -1, 0, 1, 4, 0, 1, 0, 3},
     {5, 0, -1, -11, -1, 0, 19, -1, 0, -10}},
    // 239: small r.
    {239, OneStroke, 11, kPlain,
     {2, 0, 0, 0, 1, 1, 1, 1, 0, 1},
     {-2, 0, 10, -7, -2, -1, 0, 1, 0, 1}},
    // 240: small s.
    {240, OneStroke, 11, kPlain,
     {5, -2, -1, -1, 3, 1, -1, -2, -1, 6},
     {-2, -1, 0, 1, 3, 2, 2, 0, -1, -4}},
    // 241: small t.
    {241, LongTwoStroke, 21, kPlain,
     {4, -1, 0, 0, 0, 0, 1, 1, 1, 1, -6, 0, 0, 0, 0, 0, 0, 3, 2, 2},
     {-6, 0, 10, 0, 0, 0, 1, 0, 0, -1, -6, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    // 242: small u, with a short foot to the right like the small a.
    {242, OneStroke, 11, kPlain,
     {1, 0, 0, 1, 4, 1, 0, 0, 2, 1},
     {-3, 0, 6, 2, 0, -2, -6, 8, 0, -5}},
    // 243: small v.
    {243, OneStroke, 11, kPlain,
     {1, 0, 3, 3, 0, 0, 0, 0, 0, 2},
     {-3, 0, 8, -8, 0, 0, 0, 0, 0, 3}},
    // 244: small w.
    {244, LongTwoStroke, 21, kPlain,
     {2, -1, 3, 0, 0, 0, 0, 0, 2, 1, 6, 0, 0, 0, 0, 0, -1, -2, -3, 7},
     {-3, 0, 8, 0, 0, 0, 0, 0, -3, -3, -2, 0, 0, 0, 0, 0, 4, 4, -6, 1}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSmallLatinLetters() { return kSources; }

}  // namespace zembrin
