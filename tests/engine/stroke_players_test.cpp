#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "glyphs/glyph_play.h"

namespace zembrin {
namespace {

using StrokePlayersTest = EngineTest;

TEST_F(StrokePlayersTest, DigitOneIsOneStrokeWithItsExactTimeline) {
  StartGlyph(13, 100, 200);
  host.AdvanceTo(299);
  EXPECT_EQ(Timeline(),
            "50:M98,195 100:D 120:M100,193 140:M102,191 160:M104,189 180:M106,187 200:M108,185 "
            "220:M108,195 240:M108,205 260:M108,215 280:U 280:M116,200");
  EXPECT_EQ(p.form1.WriterBusy, 1);
  host.AdvanceTo(300);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(p.form1.LastEndX, 116);
  EXPECT_EQ(p.form1.LastEndY, 200);
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points,
            Points({{98, 195}, {100, 193}, {102, 191}, {104, 189}, {106, 187}, {108, 185},
                    {108, 195}, {108, 205}, {108, 215}}));
  EXPECT_FALSE(p.players.Playing());
  EXPECT_EQ(p.form1.StrokeStep, 10);
}

TEST_F(StrokePlayersTest, FractionBarIsDrawnAsOneStrokeFromItsStartToItsRightEnd) {
  p.form1.OneStrokeBar = 1;
  StartGlyph(7, 500, 300);
  host.AdvanceTo(300);
  EXPECT_EQ(Timeline(),
            "50:M492,300 100:D 120:M496,300 140:M506,300 160:M516,300 180:M517,300 "
            "200:M527,300 220:M531,300 240:M545,300 260:M549,300 280:U 280:M549,300");
  EXPECT_EQ(p.form1.OneStrokeBar, 0);
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points.front(), (ScreenPoint{492, 300}));
  EXPECT_EQ(board.strokes[0].points.back(), (ScreenPoint{549, 300}));
}

TEST_F(StrokePlayersTest, PlusSignIsTwoStrokesWithStepsFourAndFiveLifted) {
  StartGlyph(1, 200, 100);
  host.AdvanceTo(300);
  EXPECT_EQ(Timeline(),
            "50:M205,100 100:D 120:M204,100 140:M224,100 160:M210,100 180:U 180:M210,100 "
            "200:M210,100 220:D 220:M210,94 240:M210,104 260:M210,112 280:U 280:M228,100");
  ASSERT_EQ(board.strokes.size(), 2u);
  EXPECT_EQ(board.strokes[0].points,
            Points({{205, 100}, {204, 100}, {224, 100}, {210, 100}}));
  EXPECT_EQ(board.strokes[1].points, Points({{210, 100}, {210, 94}, {210, 104}, {210, 112}}));
}

TEST_F(StrokePlayersTest, CapitalAPassesOverItsZeroStepsAndLiftsTheMoveToTheCrossbar) {
  StartGlyph(50, 300, 400);
  host.AdvanceTo(400);
  // Step 8 stands before the zero step 9 and is passed over; 11 to 13 and 15 likewise. The move
  // of step 10 is made with the button up, and the crossbar begins where it ends.
  EXPECT_EQ(Timeline(),
            "50:M300,410 100:D 120:M299,410 140:M303,396 160:M307,382 180:M306,384 "
            "200:M310,396 220:M313,406 240:M316,415 260:M316,415 280:U 280:M303,405 280:D "
            "300:M303,405 320:M303,405 340:M312,405 360:M314,405 380:U 380:M318,400");
  ASSERT_EQ(board.strokes.size(), 2u);
  EXPECT_EQ(board.strokes[0].points,
            Points({{300, 410}, {299, 410}, {303, 396}, {307, 382}, {306, 384}, {310, 396},
                    {313, 406}, {316, 415}}));
  EXPECT_EQ(board.strokes[1].points, Points({{303, 405}, {312, 405}, {314, 405}}));
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(p.form1.LastEndX, 318);
  EXPECT_EQ(p.form1.LastEndY, 400);
}

TEST_F(StrokePlayersTest, ZeroStepSkipPassesOverAtMostThreeStepsAfterATick) {
  // Steps 11 to 16 are zero: 11, 12, 13 are passed over, 14 is a tick without movement, 15 is
  // passed over and 16 is a tick without movement.
  desk.SetCursorPos(100, 100);
  p.g.GlyphX = {2, -2, 2, 2, 2, 2, 2, 2, 2, 2, 10, 0, 0, 0, 0, 0, 0, 2, 2, 10};
  p.g.GlyphY = {0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, -16};
  p.starters.PusniTimerRavno2();
  desk.ClearLog();
  host.AdvanceTo(500);
  EXPECT_EQ(Timeline(),
            "50:M101,100 100:D 120:M100,100 140:M101,101 160:M102,102 180:M103,103 "
            "200:M104,104 220:M105,105 240:M106,106 260:M107,107 280:M108,108 300:U "
            "300:M113,108 300:D 320:M113,108 340:M113,108 360:M114,108 380:M115,108 400:U "
            "400:M120,100");
}

TEST_F(StrokePlayersTest, HalvesRoundToTheEvenNeighbourSoTheMoveDependsOnThePen) {
  struct Case {
    int table;
    int pen_x;
    ScreenPoint first;  // after step 0
    ScreenPoint end;
  } cases[] = {
      {6, 100, {104, 53}, {117, 50}},    // small equals: 4.5 moves 4 from an even x
      {6, 101, {106, 53}, {119, 50}},    // and 5 from an odd one
      {148, 0, {4, 53}, {15, 50}},       // small perpendicular sign: ends 15 right
      {148, 1, {6, 53}, {17, 50}},       // from an odd x it ends 16 right
      {220, 0, {8, 55}, {10, 50}},       // small a: 6 + 3.5 gives 10
      {220, 1, {9, 55}, {10, 50}},       // 7 + 3.5 gives 10: 9 right of the pen
      {267, 0, {0, 54}, {10, 50}},       // small J
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.table << " from x " << c.pen_x);
    StartGlyph(c.table, c.pen_x, 50);
    host.Advance(320);
    ASSERT_GE(desk.Log().size(), 2u);
    EXPECT_EQ((ScreenPoint{desk.Log()[0].x, desk.Log()[0].y}), c.first);
    EXPECT_EQ(desk.Cursor(), c.end);
  }
}

TEST_F(StrokePlayersTest, ShiftHeldPausesTheGlyphUntilItIsReleased) {
  desk.UserKeyDown(vk::kRShift);
  host.At(200, [&] { desk.UserKeyUp(vk::kRShift); });
  // Shift again in the middle of the stroke, before the tick of 290 ms: the button stays down and
  // the cursor stays until the tick after the release.
  host.At(290, [&] { desk.UserKeyDown(vk::kLShift); });
  host.At(350, [&] { desk.UserKeyUp(vk::kLShift); });
  StartGlyph(13, 100, 200);
  host.AdvanceTo(600);
  EXPECT_EQ(Timeline(),
            "200:M98,195 250:D 270:M100,193 350:M102,191 370:M104,189 390:M106,187 "
            "410:M108,185 430:M108,195 450:M108,205 470:M108,215 490:U 490:M116,200");
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points.size(), 9u);
}

TEST_F(StrokePlayersTest, SlowInternetStepsEvery300OrEvery400Milliseconds) {
  struct Case {
    int table;
    int interval;
  } cases[] = {{13, 300}, {1, 400}, {50, 400}};
  p.form1.Option1.SetValue(true);
  EXPECT_FALSE(p.form1.Option2.Value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const std::int64_t t0 = host.Now();
    StartGlyph(c.table, 400, 400);
    host.Advance(100);
    const std::vector<SimEvent> before = desk.Log();
    ASSERT_EQ(before.size(), 2u);  // the lifted move at 50 ms and the press at 100 ms
    EXPECT_EQ(before[0].time, t0 + 50);
    EXPECT_EQ(before[1].time, t0 + 100);
    host.Advance(c.interval);
    EXPECT_EQ(desk.Log().size(), 3u);
    EXPECT_EQ(desk.Log().back().time, t0 + 100 + c.interval);
    host.Advance(30 * c.interval);  // let it finish
    EXPECT_EQ(p.form1.WriterBusy, 0);
  }
}

TEST_F(StrokePlayersTest, TwentyStepPlayerTakesThePenFromTheCursorTenStepPlayersDoNot) {
  // Near the top edge the system keeps the cursor on the screen. The twenty-step player reads
  // the clipped cursor back and carries the offset; a ten-step glyph keeps its own pen.
  StartGlyph(50, 300, -990);  // the capital A's apex would reach y -1008
  host.Advance(500);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{318, -990 + 8}));
  StartGlyph(13, 100, -992);  // the digit 1 reaches y -1007
  host.Advance(400);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{116, -992}));
}

TEST_F(StrokePlayersTest, EndActionsFixTheRememberedPointAndTheFractionOrigin) {
  // A one-stroke glyph after a normal-size root sign.
  p.form1.MarkX = p.form1.FractionX = 1.5;
  p.form1.RootPending = 1;
  StartGlyph(13, 100, 200);
  host.Advance(400);
  EXPECT_EQ(p.form1.RootPending, 0);
  EXPECT_EQ(p.form1.MarkX, 116);
  EXPECT_EQ(p.form1.MarkY, 200);
  EXPECT_EQ(p.form1.FractionX, 116);
  EXPECT_EQ(p.form1.FractionY, 200);
  // After a small root neither point changes.
  p.form1.RootPending = 2;
  StartGlyph(13, 300, 200);
  host.Advance(400);
  EXPECT_EQ(p.form1.RootPending, 2);
  EXPECT_EQ(p.form1.MarkX, 116);
  // A fraction bar of an open fraction makes its end the remembered point.
  p.form1.FractionOpen = 1;
  p.form1.OneStrokeBar = 1;
  StartGlyph(7, 500, 300);
  host.Advance(400);
  EXPECT_EQ(p.form1.MarkX, 549);
  EXPECT_EQ(p.form1.MarkY, 300);
  EXPECT_EQ(p.form1.RememberEnd2, 0);
  // With the fraction closed the remembered point stays.
  p.form1.FractionOpen = 0;
  p.form1.OneStrokeBar = 1;
  StartGlyph(7, 700, 300);
  host.Advance(400);
  EXPECT_EQ(p.form1.MarkX, 549);
}

// A window manager that holds the pointer for a while after each press, as one that focuses a
// window on a click does until it has handled the press (longer on a loaded machine): every glyph
// is still drawn point by point and ends where it ends without the hold, whichever player draws
// it and however long the hold lasts.
TEST_F(StrokePlayersTest, APointerHeldAfterEachPressChangesNoStrokeAndNoEnd) {
  const struct {
    int table;
    const char* what;
  } glyphs[] = {
      {13, "digit 1, one stroke"},
      {1, "plus sign, two strokes of ten steps"},
      {50, "capital A, twenty steps"},
      {216, "integral sign, twenty steps"},
  };
  for (const int hold : {10, 30, 70, 150}) {
    for (const auto& glyph : glyphs) {
      SCOPED_TRACE(std::string(glyph.what) + ", held " + std::to_string(hold) + " ms");
      desk.HoldPointerAfterPresses(hold);
      board.strokes.clear();
      const ScreenPoint start{300, 400};
      StartGlyph(glyph.table, start.x, start.y);
      host.Advance(3000);
      const GlyphPlay play = PlayGlyph(lib.At(glyph.table), start);
      ASSERT_EQ(board.strokes.size(), play.strokes.size());
      for (std::size_t i = 0; i < play.strokes.size(); ++i) {
        EXPECT_EQ(board.strokes[i].points, play.strokes[i]) << "stroke " << i;
      }
      EXPECT_EQ(p.form1.WriterBusy, 0);
      EXPECT_EQ((ScreenPoint{p.form1.LastEndX, p.form1.LastEndY}), play.end);
      EXPECT_EQ(desk.Cursor(), play.end);
    }
  }
}

// A pointer that is never let go holds the glyph for a second's worth of steps, not for ever;
// the glyph then ends where it ends without the hold.
TEST_F(StrokePlayersTest, APointerNeverLetGoHoldsTheGlyphOnlyForAWhile) {
  desk.HoldPointerAfterPresses(1'000'000);
  StartGlyph(216, 300, 400);
  host.Advance(1000);
  EXPECT_TRUE(p.players.Playing());
  host.Advance(1000);
  EXPECT_FALSE(p.players.Playing());
  EXPECT_EQ(p.form1.WriterBusy, 0);
  const GlyphPlay play = PlayGlyph(lib.At(216), {300, 400});
  EXPECT_EQ((ScreenPoint{p.form1.LastEndX, p.form1.LastEndY}), play.end);
}

}  // namespace
}  // namespace zembrin
