// The two glyph loaders: they copy a table into the working glyph that the stroke players read.
#pragma once

#include <array>
#include <span>

#include "platform/toolkit/numbers.h"

namespace zembrin {

using WorkingSteps = std::array<HalfPixels, 21>;

// Copies elements 0 to 10; elements 11 to 20 keep their values. A table of fewer than 11
// elements cannot be loaded: TickFailure.
void LoadGlyph11(std::span<const HalfPixels> x, std::span<const HalfPixels> y,
                 WorkingSteps& glyph_x, WorkingSteps& glyph_y);

// Copies elements 0 to 20; an element the table does not hold is skipped and keeps its value.
void LoadGlyph21(std::span<const HalfPixels> x, std::span<const HalfPixels> y,
                 WorkingSteps& glyph_x, WorkingSteps& glyph_y);

}  // namespace zembrin
