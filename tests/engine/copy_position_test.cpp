/*
 * Checks how a queued glyph gets its start point from a tag stored at its queue position. A tag is
 * text whose middle digits index a history record or a stored entry. The fixture queues an item,
 * the virtual clock runs the timers, and the tests read back the history, the board strokes and
 * the step flag.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zembrin {
namespace {

TEST(RecordRef, TagsNameARecordBetweenTheirFirstAndLastCharacter) {
  EXPECT_EQ(MakeRecordRef(12, "0"), "5120");
  // Dropping the first and last characters of 5120 leaves 12.
  EXPECT_EQ(RecordRefIndex("5120"), 12);
  EXPECT_EQ(RecordRefIndex("500"), 0);
  EXPECT_EQ(RecordRefIndex("5100001"), 10000);
  EXPECT_EQ(RecordRefIndex("5000120"), 12);  // leading zeros name the same record
  for (const char* no_tag : {"", "0", "4120", "x"}) {
    EXPECT_EQ(RecordRefIndex(no_tag), std::nullopt) << no_tag;
  }
  // Tags starting with 5 must hold a plain number up to 10000 in between: 51 has nothing there,
  // 5100011 gives 10001.
  for (const char* bad : {"5", "51", "5ab0", "5100011", "5-10", "59999990"}) {
    EXPECT_THROW(RecordRefIndex(bad), TickFailure) << bad;
  }
}

TEST(RecordRef, TagTablesGrowWithTheQueue) {
  std::vector<std::string> tags;
  EXPECT_EQ(TagAt(tags, 12000), "");
  SetTagAt(tags, 12000, "530");
  EXPECT_EQ(TagAt(tags, 12000), "530");
  // Growing the table leaves skipped positions empty, and reading outside it gives an empty tag.
  EXPECT_EQ(TagAt(tags, 11999), "");
  EXPECT_EQ(TagAt(tags, -1), "");
}

using CopyPositionTest = EngineTest;

TEST_F(CopyPositionTest, ACopiedGlyphStartsAtItsRecordShiftedByTheOffset) {
  p.g.History.Store(7, {.x = 500, .y = 300});
  p.g.CopyOffsetX = 120;
  p.g.CopyOffsetY = 40;
  Queue("13");
  p.form1.Queue.SetCopyRef(0, MakeRecordRef(7, "0"));
  // The cursor stands elsewhere, so 500 + 120 and 300 + 40 can only come from record 7 and the
  // offset.
  desk.SetCursorPos(100, 100);
  host.Advance(400);
  EXPECT_EQ(p.g.History.Record(0).x, 620);
  EXPECT_EQ(p.g.History.Record(0).y, 340);
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points.front(), (ScreenPoint{618, 335}));
}

TEST_F(CopyPositionTest, AReplayedGlyphStartsAtItsRecordedPositionAndTheStepClears) {
  p.g.StoredX[3] = 700;
  p.g.StoredY[3] = 250;
  // A stored position is used as it is; adding this offset would give x 1699.
  p.g.CopyOffsetX = 999;
  Queue("13");
  p.form1.Queue.SetStoredRef(0, "530");
  p.form1.Queue.SetCopyRef(0, "510");  // not looked at while stepping
  p.g.StoredStepping = 1;
  desk.SetCursorPos(100, 100);
  host.Advance(400);
  EXPECT_EQ(p.g.StoredStepping, 0);
  EXPECT_EQ((ScreenPoint{p.g.History.Record(0).x, p.g.History.Record(0).y}),
            (ScreenPoint{700, 250}));
}

TEST_F(CopyPositionTest, AnItemWithoutATagIsWrittenAtTheCursor) {
  // A replayed pen command left the step set: the next typed glyph finds no tag at its own
  // position, is written where the cursor stands, and the step goes back to 0.
  p.g.StoredStepping = 1;
  // This tag belongs to position 0, while the 13 lands at position 1.
  p.form1.Queue.SetStoredRef(0, "530");
  Queue("1008");  // taken by an earlier item
  p.form1.Queue.SetPosition(0);
  Queue("13");
  desk.SetCursorPos(140, 160);
  host.Advance(400);
  EXPECT_EQ(p.g.StoredStepping, 0);
  EXPECT_EQ((ScreenPoint{p.g.History.Record(0).x, p.g.History.Record(0).y}),
            (ScreenPoint{140, 160}));
}

TEST_F(CopyPositionTest, ABadTagStopsTheGlyphBeforeTheWriterIsBusy) {
  Queue("13");
  p.form1.Queue.SetCopyRef(0, "5x0");
  host.Advance(400);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_TRUE(board.strokes.empty());
  // The item still counts as taken, so the bad tag is not retried.
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
}

}  // namespace
}  // namespace zembrin
