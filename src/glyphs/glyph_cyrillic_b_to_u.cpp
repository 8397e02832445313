// Cyrillic letters of the phonetic layout, normal size: б Б в г Г д Д ж Ж п П з З и И й Й л Л м н т
// у (tables 273-295).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

using enum GlyphStrokeMode;
constexpr bool kPlain = false;

constexpr GlyphSource kSources[] = {
    // 273: б.
    {273, OneStroke, 11, kPlain,
     {11, 0, -10, 0, 11, 0, -11, 0, 0, 16},
     {-9, 0, 0, 20, 0, -14, 0, 14, 0, -11}},
    // 276: г.
    {276, TwoStroke, 11, kPlain,
     {3, -1, 0, 0, 0, -2, 2, 8, 2, 3},
     {10, 0, -13, -2, -2, 2, 1, 0, 0, 4}},
};
static_assert(AllGlyphsBuild(kSources));

}  // namespace

std::span<const GlyphSource> GlyphCyrillicBToU() { return kSources; }

}  // namespace zembrin
