// The glyph library: tables 1 to 318 (12, 152 and 154 hold none), built once at start-up by four
// fill steps in a fixed order, read-only afterwards.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "glyphs/glyph_table.h"

namespace zembrin {

constexpr int kLastGlyphNumber = 318;

class GlyphLibrary {
 public:
  // The table of a number, or nullptr when the library holds none.
  const GlyphTable* Table(int number) const;
  // The table of a number; throws TickFailure when the library holds none.
  const GlyphTable& At(int number) const;
  void Store(const GlyphTable& table);

 private:
  std::array<std::optional<GlyphTable>, kLastGlyphNumber + 1> tables_;
};

// The families of tables that fill step 1, 2, 3 or 4 stores, in their order.
std::vector<std::span<const GlyphSource>> FillStepSources(int step);

void InitGlyphTables1(GlyphLibrary& library);
void InitGlyphTables2(GlyphLibrary& library);
void InitGlyphTables3(GlyphLibrary& library);
void InitGlyphTables4(GlyphLibrary& library);

// The four fill steps in their order: 1, 2, 3, 4.
GlyphLibrary BuildGlyphLibrary();

// Which fill step (1 to 4) holds a table number; 0 for 12, 152, 154 and numbers outside 1..318.
int FillStepOf(int number);

}  // namespace zembrin
