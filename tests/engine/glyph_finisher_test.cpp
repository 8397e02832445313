#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zembrin {
namespace {

using GlyphFinisherTest = EngineTest;

TEST_F(GlyphFinisherTest, ExponentAndIndexPositionsLastOneGlyph) {
  struct Case {
    bool exponent;
    int start_y;
  } cases[] = {{true, 287}, {false, 308}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start_y);
    (c.exponent ? p.form1.ExponentMode : p.form1.IndexMode) = 1;
    StartGlyph(13, 100, c.start_y);
    host.Advance(400);
    EXPECT_EQ(p.form1.ExponentMode, 0);
    EXPECT_EQ(p.form1.IndexMode, 0);
    EXPECT_EQ(p.g.CurY, 300);
    EXPECT_EQ(desk.Cursor(), (ScreenPoint{116, 300}));
    EXPECT_EQ(p.form1.LastEndY, 300);
  }
}

TEST_F(GlyphFinisherTest, ALongerIntervalSetForTheFinisherLastsOneTick) {
  p.form1.WriterBusy = 1;
  p.finisher.DelayNextFinish(300);
  p.finisher.Finish();
  host.Advance(299);
  EXPECT_EQ(p.form1.WriterBusy, 1);
  host.Advance(1);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_FALSE(p.finisher.Waiting());
  EXPECT_EQ(p.form1.Timer4.Interval(), 20);
}

TEST_F(GlyphFinisherTest, PendingLimitsFollowTheSignThroughTheQueue) {
  for (const char* code : {"13", "1", "13"}) {
    p.form4.List1.AddItem(code);
    p.form4.List2.AddItem("0");
  }
  p.g.PendingLimits = 1;
  Queue("50");
  host.Advance(2000);
  EXPECT_EQ(p.g.PendingLimits, 0);
  EXPECT_EQ(p.form1.Queue.QueueCount(), 4);
  EXPECT_EQ(writer.written, (std::vector<std::string>{"L50", "L13", "L1", "L13"}));
  // A dialog closed since its submit has nothing staged: nothing is appended.
  p.form5.Close();
  p.g.PendingLimits = 2;
  Queue("13");
  host.Advance(1000);
  EXPECT_EQ(p.g.PendingLimits, 0);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 5);
  EXPECT_EQ(p.form1.Queue.QueueCount(), 5);
}

TEST_F(GlyphFinisherTest, AbortStopsTheGlyphReleasesTheButtonAndDropsWaitingItems) {
  desk.SetCursorPos(100, 200);
  Queue("13");
  Queue("13");
  Queue("13");
  Queue("13");
  p.form1.ExponentMode = 1;
  host.AdvanceTo(150);  // the first glyph is half drawn
  desk.ClearLog();
  p.finisher.StopIzpalnenie();
  EXPECT_EQ(Moves(), "M100,206 U");  // back onto the line, then the button up where it stands
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ(p.form1.Queue.QueueCount(), 3);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 3);
  EXPECT_EQ(p.form1.Queue.List2().ListIndex(), 3);
  host.Advance(1000);
  EXPECT_EQ(Moves(), "M100,206 U");  // nothing more is played or taken
  // The next item typed is written next, with its own case flag.
  Queue("1", "1");
  host.Advance(1000);
  EXPECT_EQ(writer.written, (std::vector<std::string>{"L13", "L1"}));
  EXPECT_EQ(p.form1.Queue.List2().Current(), "1");
}

// An abort in the middle of a glyph keeps in its record only the strokes it pressed: Back then
// sends a Ctrl+Z for each of them, and none for a glyph stopped before its first press.
TEST_F(GlyphFinisherTest, AnAbortedGlyphIsRecordedAsWhatItPressed) {
  struct Case {
    const char* name;
    int table;
    int at;  // ms after the start
    int pressed;
  } cases[] = {
      {"a plus sign before its press", 1, 60, 0},
      {"a plus sign in its first stroke", 1, 150, 1},
      {"a plus sign between its strokes", 1, 200, 1},
      {"a plus sign in its second stroke", 1, 250, 2},
      {"a capital A before its press", 50, 60, 0},
      {"a capital A in its first stroke", 50, 150, 1},
      {"a capital A in its second stroke", 50, 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.form1.CurKey = "107";
    StartGlyph(c.table, 500, 300);
    host.Advance(c.at);
    p.finisher.StopIzpalnenie();
    host.Advance(500);
    ASSERT_EQ(board.strokes.size(), static_cast<std::size_t>(c.pressed));
    const HistoryRecord& r = p.g.History.Record(p.g.History.HistIndex() - 1);
    EXPECT_EQ(r.drawn, c.pressed > 0);
    desk.ClearLog();
    p.back.Nazad();
    // A Ctrl+Z for each stroke pressed, then the pen back where the glyph began.
    std::string back;
    for (int i = 0; i < c.pressed; ++i) back += "K+162 K+90 K-90 K-162 ";
    EXPECT_EQ(Moves(), back + "M500,300");
    EXPECT_TRUE(board.strokes.empty());
    host.Advance(100);
  }
}

TEST_F(GlyphFinisherTest, AbortInIndexPositionReturnsToTheLineAndLeavesPrevKey) {
  desk.SetCursorPos(100, 308);
  p.form1.IndexMode = 1;
  Queue("13");
  Queue("13");
  host.AdvanceTo(150);
  p.form1.PrevKey = "before";
  p.finisher.StopIzpalnenie();
  EXPECT_EQ(p.form1.IndexMode, 0);
  EXPECT_EQ(p.g.CurY, desk.Cursor().y);
  EXPECT_EQ(desk.Cursor().y, 308 - 5 - 2 - 8);  // to the flag and one step up, then to the line
  host.Advance(500);
  EXPECT_EQ(p.form1.PrevKey, "before");  // nothing waits: the dispatcher leaves it alone
}

TEST_F(GlyphFinisherTest, AbortWithAnEmptyQueueLeavesTheEmptyState) {
  p.finisher.StopIzpalnenie();
  EXPECT_EQ(p.form1.Queue.QueueCount(), -1);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), -1);
  EXPECT_EQ(p.form1.Queue.List2().ListIndex(), -1);
  EXPECT_EQ(Moves(), "U");
}

TEST_F(GlyphFinisherTest, AnAbortedFractionBarDoesNotTurnTheNextGlyphIntoOneStroke) {
  p.form1.OneStrokeBar = 1;
  p.form1.FractionOpen = 1;
  StartGlyph(7, 500, 300);
  host.Advance(150);
  p.finisher.StopIzpalnenie();
  EXPECT_EQ(p.form1.OneStrokeBar, 0);
  EXPECT_EQ(p.form1.RememberEnd2, 0);
  board.strokes.clear();
  StartGlyph(1, 200, 100);
  host.Advance(400);
  EXPECT_EQ(board.strokes.size(), 2u);
}

TEST_F(GlyphFinisherTest, FractionStaysOpenForThreeSeconds) {
  p.finisher.OpenFraction();
  host.AdvanceTo(2999);
  EXPECT_EQ(p.form1.FractionOpen, 1);
  host.AdvanceTo(3000);
  EXPECT_EQ(p.form1.FractionOpen, 0);
  EXPECT_FALSE(p.form1.timerNovaDrob.Enabled());
}

TEST_F(GlyphFinisherTest, GlyphsFollowEachOtherFromWhereThePreviousOneEnded) {
  desk.SetCursorPos(100, 200);
  Queue("13");
  Queue("13");
  desk.ClearLog();
  host.AdvanceTo(700);
  // The dispatcher takes the first item at 20 ms; its finisher runs at 320 ms, after the
  // dispatcher's tick of that moment, so the second item is taken at 340 ms.
  EXPECT_EQ(Timeline(),
            "70:M98,195 120:D 140:M100,193 160:M102,191 180:M104,189 200:M106,187 220:M108,185 "
            "240:M108,195 260:M108,205 280:M108,215 300:U 300:M116,200 "
            "390:M114,195 440:D 460:M116,193 480:M118,191 500:M120,189 520:M122,187 "
            "540:M124,185 560:M124,195 580:M124,205 600:M124,215 620:U 620:M132,200");
}

TEST_F(GlyphFinisherTest, AnEarlyFinisherDoesNotLetTheNextGlyphStartDuringThisOne) {
  // Left Ctrl runs the finisher in the middle of a glyph. The next item still waits until the
  // glyph has been played and its own finisher has run.
  desk.SetCursorPos(100, 200);
  Queue("13");
  Queue("13");
  host.At(150, [&] { p.finisher.Finish(); });
  desk.ClearLog();
  host.AdvanceTo(320);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(writer.written.size(), 1u);
  host.AdvanceTo(1000);
  ASSERT_EQ(board.strokes.size(), 2u);
  EXPECT_EQ(board.strokes[0].points.size(), 9u);
  EXPECT_EQ(board.strokes[1].points.front(), (ScreenPoint{114, 195}));
  EXPECT_EQ(board.strokes[1].points.back(), (ScreenPoint{124, 215}));
}

}  // namespace
}  // namespace zembrin
