// Cyrillic letters of the phonetic layout, normal size: У Ф ф Х х ц Ц щ Щ О ш Ш Ч ч ъ Ъ ь Ь ю Ю я Я
// а (tables 296-318).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 299: Х.
    {299, TwoStroke, 11, kPlain,
     {1, -1, 10, 10, 10, 0, -15, -10, -10, 24},
     {-17, 0, 18, 18, -36, 0, 0, 18, 18, -19}},
    // 304: Щ; ends one pixel above the line.
    {304, LongTwoStroke, 21, kPlain,
     {2, -1, 0, 0, 12, 2, 0, 0, 0, 0, 13, 0, 0, -16, -2, 20, 2, 0, 0, 3},
     {-17, 0, 25, 2, 0, 0, -25, -4, -2, 0, 2, 25, 2, 0, 0, 0, 0, 3, 3, -17}},
    // 318: а.
    {318, LongTwoStroke, 21, kPlain,
     {11, -1, 0, 0, 0, -10, 0, 10, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 14},
     {2, 0, 0, 0, 0, 0, 8, -1, -2, -2, 5, -5, -10, 0, 5, 2, 0, 0, 0, 0}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphCyrillicUToA() { return kSources; }

}  // namespace zembrin
