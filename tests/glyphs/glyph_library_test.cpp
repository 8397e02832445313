/*
 * Checks the built glyph library from three sides: which fill step stores a table, what values
 * sample tables hold, and where the pen ends after writing them. The first two tests read the
 * library directly. The third plays each sample through the engine from 0,0 and compares the
 * cursor and the number of strokes on the board.
 */
#include "glyphs/glyph_library.h"

#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"

namespace zembrin {
namespace {

TEST(GlyphLibrary, FillStepsStoreEachTableInItsOwnStep) {
  // Pairs of table number and fill step, with step 0 for numbers that no step stores. The steps
  // don't follow the numbers: 225 and 229 are in step 2 but 228 is in step 4.
  const int expected_step[][2] = {
      {1, 1},   {6, 1},   {7, 1},   {13, 1},  {50, 1},  {58, 1},  {148, 2}, {174, 2},
      {214, 2}, {216, 2}, {220, 2}, {225, 2}, {229, 2}, {248, 3}, {249, 3}, {255, 3},
      {257, 3}, {267, 3}, {273, 4}, {276, 4}, {299, 4}, {304, 4}, {318, 4}, {228, 4},
      {237, 4}, {246, 4}, {263, 4}, {245, 2}, {247, 3}, {12, 0},  {152, 0}, {154, 0},
  };
  for (const auto& [number, step] : expected_step) EXPECT_EQ(FillStepOf(number), step) << number;
  // The other direction: each source listed under a step must be assigned that same step.
  for (int step = 1; step <= 4; ++step) {
    for (std::span<const GlyphSource> family : FillStepSources(step)) {
      for (const GlyphSource& source : family) {
        EXPECT_EQ(FillStepOf(source.number), step) << source.number;
      }
    }
  }
  const GlyphLibrary library = BuildGlyphLibrary();
  for (int n : {1, 6, 7, 13, 50, 58, 148, 174, 214, 216, 220, 225, 229, 248, 249, 255, 257, 267,
                273, 276, 299, 304, 318}) {
    EXPECT_NE(library.Table(n), nullptr) << n;
  }
  EXPECT_EQ(library.Table(12), nullptr);
  // At throws for a number without a table, where Table gives null.
  EXPECT_THROW(library.At(152), TickFailure);
}

TEST(GlyphLibrary, TablesHoldTheirValuesWithTheBaselineShiftOnTheCapitals) {
  const GlyphLibrary library = BuildGlyphLibrary();
  const GlyphTable& a = library.At(50);
  // Values are stored in half pixels, so the expected pixels are doubled: 10 pixels are stored as
  // 20.
  EXPECT_EQ(a.y[0], 2 * 10);
  EXPECT_EQ(a.y[19], 2 * -5);
  EXPECT_EQ(a.y[8], 2 * 2);
  EXPECT_EQ(a.length, 21);
  EXPECT_TRUE(a.TwoStrokeMark());
  const GlyphTable& plus = library.At(1);
  EXPECT_TRUE(plus.TwoStrokeMark());
  EXPECT_EQ(plus.length, 11);
  EXPECT_FALSE(library.At(7).TwoStrokeMark());   // the fraction bar
  EXPECT_FALSE(library.At(13).TwoStrokeMark());  // one stroke
  EXPECT_EQ(library.At(6).x[0], 9);              // 4.5
  EXPECT_EQ(library.At(148).x[5], -17);          // -8.5
  // The same dot steps in both division dot pairs.
  EXPECT_EQ(library.At(248).x, library.At(249).x);
}

using GlyphEndsTest = EngineTest;

TEST_F(GlyphEndsTest, EveryTablePlayedFromThePenEndsWhereItsSymbolSaysTheNextOneStarts) {
  const struct {
    int number;
    ScreenPoint end;
  } cases[] = {
      {1, {28, 0}},    {6, {17, 0}},    {7, {49, 0}},    {13, {16, 0}},   {50, {18, 0}},
      {58, {29, -12}}, {148, {15, 0}},  {174, {26, 0}},  {214, {2, 0}},   {216, {17, -1}},
      {220, {10, 0}},  {225, {6, 0}},   {229, {5, 0}},   {248, {1, 0}},   {249, {1, 0}},
      {255, {10, 0}},  {257, {11, 0}},  {267, {10, 0}},  {273, {17, 0}},  {276, {15, 0}},
      {299, {19, 0}},  {304, {35, -1}}, {318, {14, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    p.form1.OneStrokeBar = c.number == 7 ? 1 : 0;  // the bar is always written as one stroke
    StartGlyph(c.number, 0, 0);
    // Runs the engine's time on so that the glyph is finished; WriterBusy at 0 confirms it before
    // the cursor is compared.
    host.Advance(600);
    EXPECT_EQ(p.form1.WriterBusy, 0);
    EXPECT_EQ(desk.Cursor(), c.end);
    // Two-stroke glyphs leave two strokes on the board; the fraction bar is written as one.
    const bool two = lib.At(c.number).mode != GlyphStrokeMode::OneStroke && c.number != 7;
    EXPECT_EQ(board.strokes.size(), two ? 2u : 1u);
    // The board is shared by the cases, so strokes left on it would add to the next count.
    board.strokes.clear();
  }
}

}  // namespace
}  // namespace zembrin
