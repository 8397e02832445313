// The Latin letters in normal size and the small x, y and z (tables 43-56 and 75-115; capitals
// carry the baseline shift).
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

std::span<const GlyphSource> GlyphLatinLetters() { return kSources; }

}  // namespace zembrin
