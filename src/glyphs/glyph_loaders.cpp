/*
 * Copies a table's x and y steps into the working glyph, either 11 elements with a strict length
 * check or up to 21 as far as each list reaches.
 */
#include "glyphs/glyph_loaders.h"

#include "platform/toolkit/failure.h"

namespace zembrin {

void LoadGlyph11(std::span<const HalfPixels> x, std::span<const HalfPixels> y,
                 WorkingSteps& glyph_x, WorkingSteps& glyph_y) {
  for (std::size_t i = 0; i <= 10; ++i) {
    // Checked per element, so earlier elements are already overwritten when this throws.
    if (i >= x.size()) throw TickFailure("glyph table shorter than 11 elements");
    glyph_x[i] = x[i];
    if (i >= y.size()) throw TickFailure("glyph table shorter than 11 elements");
    glyph_y[i] = y[i];
  }
}

void LoadGlyph21(std::span<const HalfPixels> x, std::span<const HalfPixels> y,
                 WorkingSteps& glyph_x, WorkingSteps& glyph_y) {
  for (std::size_t i = 0; i <= 20; ++i) {
    if (i < x.size()) glyph_x[i] = x[i];
    if (i < y.size()) glyph_y[i] = y[i];
  }
}

}  // namespace zembrin
