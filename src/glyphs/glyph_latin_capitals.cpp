// The Latin capitals in normal size, drawn 3 pixels higher than their values through the baseline
// shift (tables 50, 52, 54, 56, the even tables 76-112, and 113-115).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kShifted = true;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 50: capital A, normal. Step 8 stands before the zero step 9 and is never played.
    {50, LongTwoStroke, 21, kShifted,
     {0, -1, 4, 4, -1, 4, 3, 3, 0, 0, -13, 0, 0, 0, 0, 0, 0, 9, 2, 4},
     {13, 0, -14, -14, 2, 12, 10, 9, 2, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, -8}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphLatinCapitals() { return kSources; }

}  // namespace zembrin
