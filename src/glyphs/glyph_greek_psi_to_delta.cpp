// Greek letters in normal and small size: psi, capital psi, lambda, epsilon, eta, tau, xi, zeta,
// theta and delta (tables 194-213).
#include "glyphs/glyph_sources.h"

namespace zembrin {

std::span<const GlyphSource> GlyphGreekPsiToDelta() { return {}; }

}  // namespace zembrin
