/*
 * Fills a library of glyph tables indexed by number and looks them up. BuildGlyphLibrary runs four
 * fill steps; each asks FillStepSources for its families, builds their sources and stores the
 * results by table number. FillStepOf answers the reverse question from its own number ranges, so
 * moving a table to another step means changing both.
 */
#include "glyphs/glyph_library.h"

#include "glyphs/glyph_sources.h"
#include "platform/toolkit/failure.h"

namespace zembrin {

namespace {

void StoreStep(GlyphLibrary& library, int step) {
  for (std::span<const GlyphSource> family : FillStepSources(step)) {
    for (const GlyphSource& s : family) library.Store(BuildGlyph(s));
  }
}

bool In(int n, int first, int last) { return n >= first && n <= last; }

}  // namespace

const GlyphTable* GlyphLibrary::Table(int number) const {
  if (number < 0 || number > kLastGlyphNumber) return nullptr;
  // The array has a slot 0 as well, so the number is the index without an offset.
  const auto& slot = tables_[static_cast<std::size_t>(number)];
  return slot.has_value() ? &*slot : nullptr;
}

const GlyphTable& GlyphLibrary::At(int number) const {
  const GlyphTable* table = Table(number);
  if (table == nullptr) throw TickFailure("no glyph table " + std::to_string(number));
  return *table;
}

void GlyphLibrary::Store(const GlyphTable& table) {
  // A number outside 0 to 318 makes at() throw std::out_of_range; a repeated number replaces the
  // earlier table.
  tables_.at(static_cast<std::size_t>(table.number)) = table;
}

std::vector<std::span<const GlyphSource>> FillStepSources(int step) {
  switch (step) {
    case 1:
      return {GlyphSignsAndDigits(), GlyphSymbols(), GlyphLatinLowerCase(), GlyphLatinCapitals()};
    case 2:
      return {GlyphPaletteSigns(), GlyphGreekAlphaToPhi(), GlyphGreekPsiToDelta(),
              GlyphSmallLatinLetters()};
    case 3:
      return {GlyphSmallCapitalsAToP()};
    case 4:
      return {GlyphSmallCapitalsQToZ(), GlyphCyrillicBToU(), GlyphCyrillicUToA()};
    default:
      return {};
  }
}

void InitGlyphTables1(GlyphLibrary& library) { StoreStep(library, 1); }
void InitGlyphTables2(GlyphLibrary& library) { StoreStep(library, 2); }
void InitGlyphTables3(GlyphLibrary& library) { StoreStep(library, 3); }
void InitGlyphTables4(GlyphLibrary& library) { StoreStep(library, 4); }

GlyphLibrary BuildGlyphLibrary() {
  GlyphLibrary library;
  InitGlyphTables1(library);
  InitGlyphTables2(library);
  InitGlyphTables3(library);
  InitGlyphTables4(library);
  return library;
}

int FillStepOf(int n) {
  if (n == 12 || n == 152 || n == 154) return 0;
  if (In(n, 1, 136)) return 1;
  // Must come before the range 137 to 245 below, which would otherwise claim 228 and 237 for step
  // 2.
  if (n == 228 || n == 237 || n == 246 || In(n, 250, 254) || n == 263 || In(n, 272, 318)) {
    return 4;
  }
  if (In(n, 247, 249) || In(n, 255, 262) || In(n, 264, 271)) return 3;
  if (In(n, 137, 245)) return 2;
  return 0;
}

}  // namespace zembrin
