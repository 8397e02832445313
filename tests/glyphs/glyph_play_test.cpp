/*
 * Compares PlayGlyph with the engine, which draws the same table through StartGlyph onto the
 * fixture's board, and then with fixed numbers for tables 50 and 148. The comparison shows only
 * that the two agree; the fixed numbers also catch a change made to both alike.
 */
#include "glyphs/glyph_play.h"

#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"

namespace zembrin {
namespace {

using GlyphPlayTest = EngineTest;

// Playing a table without the engine gives the strokes and the end that the stroke players give
// on the board, for every table, from an even and an odd pen.
TEST_F(GlyphPlayTest, PlayingATableGivesWhatThePlayersDrawOnTheBoard) {
  for (int number = 1; number <= kLastGlyphNumber; ++number) {
    const GlyphTable* table = lib.Table(number);
    if (table == nullptr) continue;
    for (const ScreenPoint pen : {ScreenPoint{400, 300}, ScreenPoint{401, 301}}) {
      for (const bool bar : {false, true}) {
        if (bar && table->mode != GlyphStrokeMode::TwoStroke) continue;
        SCOPED_TRACE(testing::Message() << "table " << number << " pen " << pen.x << ','
                                        << pen.y << (bar ? " as a bar" : ""));
        // Strokes pile up on the board from run to run, so they are cleared to make index i mean
        // the same stroke on both sides.
        board.strokes.clear();
        p.form1.OneStrokeBar = bar ? 1 : 0;
        StartGlyph(number, pen.x, pen.y);
        host.Advance(600);
        const GlyphPlay play = PlayGlyph(*table, pen, bar);
        // A differing count must stop the test here, as the loop below indexes the board's strokes
        // by the play's count.
        ASSERT_EQ(play.strokes.size(), board.strokes.size());
        for (std::size_t i = 0; i < play.strokes.size(); ++i) {
          EXPECT_EQ(play.strokes[i], board.strokes[i].points) << "stroke " << i;
        }
        EXPECT_EQ(play.end, desk.Cursor());
      }
    }
  }
}

TEST(GlyphPlay, CapitalAEndsOnItsLineBecauseStepEightIsNotPlayed) {
  const GlyphLibrary lib = BuildGlyphLibrary();
  const GlyphPlay a = PlayGlyph(lib.At(50), {0, 0});
  // With the pen at the origin the results are plain offsets: the end lies 2 right of the
  // rightmost point, 16, at the pen's own height.
  EXPECT_EQ(a.end, (ScreenPoint{18, 0}));
  EXPECT_EQ(std::count(a.played.begin(), a.played.end(), 8), 0);
  EXPECT_EQ(a.MinX(), -1);
  EXPECT_EQ(a.MaxX(), 16);
  EXPECT_EQ(a.MinY(), -18);
  EXPECT_EQ(a.MaxY(), 15);
  const GlyphPlay perpendicular = PlayGlyph(lib.At(148), {0, 0});
  EXPECT_EQ(perpendicular.MinX(), 3);
  EXPECT_EQ(perpendicular.MaxX(), 15);
  EXPECT_EQ(perpendicular.MinY(), -9);
  EXPECT_EQ(perpendicular.MaxY(), 5);
}

}  // namespace
}  // namespace zembrin
