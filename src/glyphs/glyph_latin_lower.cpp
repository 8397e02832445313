// The lower-case Latin letters in normal size, and the small x, y and z (tables 43-49, 51, 53, 55
// and the odd tables 75-111).
#include "glyphs/glyph_sources.h"

namespace zembrin {

std::span<const GlyphSource> GlyphLatinLowerCase() { return {}; }

}  // namespace zembrin
