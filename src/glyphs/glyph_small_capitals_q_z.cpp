// The small capitals Q to Z (tables 228, 237, 246, 250-254, 263 and 272).
#include "glyphs/glyph_sources.h"

namespace zembrin {
namespace {

}  // namespace

std::span<const GlyphSource> GlyphSmallCapitalsQToZ() { return {}; }

}  // namespace zembrin
