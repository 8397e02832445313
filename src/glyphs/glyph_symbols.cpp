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
    // 58: root sign, small; the pen stays at the bar's right end, (29, -12).
    {58, LongTwoStroke, 21, kPlain,
     {0, -1, 1, 5, -1, 4, -1, 20, 2, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 2, 7, -1, -21, 1, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphSymbols() { return kSources; }

}  // namespace zembrin
