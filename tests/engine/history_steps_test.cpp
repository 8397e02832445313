/*
 * Checks the glyph history from both ends: a push stores the item being written with its pen
 * position and level, and a pop takes it off again and puts pen and level back. Both work on the
 * same state: the record array, its count HistIndex, the pen in CurX and CurY, and the exponent
 * and index modes. Most tests set this state by hand and call one step directly; the last one runs
 * queued items on the virtual clock, so that the pushes come from the writing itself.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zembrin {
namespace {

// Adds a way to lay out a history record by record, so that a pop can be tested without writing
// glyphs first.
class HistoryStepsTest : public EngineTest {
 protected:
  struct Rec {
    const char* key;
    const char* case_flag;
    // 0 is the line, 1 the exponent level, 2 the index level.
    int mode;
    int x;
    int y;
  };
  // Stores records as pushes would have left them, with marker values in the columns the pop
  // must leave alone.
  void Put(std::initializer_list<Rec> records) {
    for (const Rec& r : records) {
      // HistIndex counts the records and so is also the next free slot; storing there and then
      // raising it appends.
      const int i = p.g.History.HistIndex();
      p.g.History.Store(i, {.key = r.key,
                            .case_flag = r.case_flag,
                            .x = static_cast<std::int16_t>(r.x),
                            .y = static_cast<std::int16_t>(r.y),
                            .mode = r.mode,
                            .two_strokes = 1,
                            .prev_x = 77,
                            .prev_y = 88});
      p.g.History.SetHistIndex(i + 1);
    }
  }
};

TEST_F(HistoryStepsTest, PushRecordsTheItemBeingWritten) {
  // The queued code differs from CurKey on purpose: the record must take its key from CurKey, but
  // its case flag from the queue's current item.
  Queue("54", "1");
  p.form1.Queue.SetPosition(0);
  p.form1.CurKey = "27";  // Shift+6 is written as the exponent toggle
  p.g.CurX = 120;
  p.g.CurY = -40;
  p.form1.ExponentMode = 1;
  p.form1.IndexMode = 1;
  p.g.GlyphX[1] = -2;  // the working glyph carries the two-stroke mark
  p.history.UvelichiMasivKordinati();
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.g.History.Record(0).key, "27");
  EXPECT_EQ(p.g.History.Record(0).case_flag, "1");
  EXPECT_EQ(p.g.History.Record(0).x, 120);
  EXPECT_EQ(p.g.History.Record(0).y, -40);
  EXPECT_EQ(p.g.History.Record(0).mode, 2);  // both levels set: index
  EXPECT_EQ(p.g.History.Record(0).two_strokes, 1);
  p.form1.IndexMode = 0;
  p.g.GlyphX[1] = 0;
  p.history.UvelichiMasivKordinati();
  EXPECT_EQ(p.g.History.Record(1).mode, 1);
  EXPECT_EQ(p.g.History.Record(1).two_strokes, 0);
}

TEST_F(HistoryStepsTest, PushFailsOnlyWhenAllEntriesAreTaken) {
  // The count stands at the last valid slot, so exactly one more push fits.
  p.g.History.SetHistIndex(kHistoryLast);
  p.form1.CurKey = "65";
  p.history.UvelichiMasivKordinati();
  EXPECT_EQ(p.g.History.HistIndex(), kHistoryLast + 1);
  EXPECT_EQ(p.g.History.Record(kHistoryLast).key, "65");
  p.form1.CurKey = "66";
  EXPECT_THROW(p.history.UvelichiMasivKordinati(), TickFailure);
  // The failed push must leave the count as it was.
  EXPECT_EQ(p.g.History.HistIndex(), kHistoryLast + 1);
}

// A pop also drops the toggle or pen move recorded just before the glyph. In the first case three
// records shrink to one: glyph 50 goes together with toggle 27, the pen lands on the glyph's own
// (30, 287), and the exponent level stays on.
TEST_F(HistoryStepsTest, PopRemovesTheLastRecordWithThoseThatBelongToIt) {
  struct Case {
    const char* name;
    int alphabet;
    std::vector<Rec> records;
    int index_after;
    int exponent_after;
    int index_mode_after;
    ScreenPoint pen_after;
  } cases[] = {
      {"glyph after an exponent toggle", 1,
       {{"65", "0", 0, 10, 300}, {"27", "0", 1, 30, 287}, {"50", "1", 1, 30, 287}},
       1, 1, 0, {30, 287}},
      {"glyph after an Insert move", 1,
       {{"45", "0", 0, 50, 280}, {"13", "0", 0, 50, 280}},
       0, 0, 0, {50, 280}},
      {"glyph after an index toggle after a Delete move", 1,
       {{"46", "0", 0, 50, 320}, {"192", "0", 2, 50, 328}, {"13", "0", 2, 50, 328}},
       0, 0, 1, {50, 328}},
      {"Latin index toggle in Cyrillic mode is not a toggle", 0,
       {{"192", "0", 2, 50, 328}, {"13", "0", 2, 50, 328}},
       1, 0, 1, {50, 328}},
      {"Cyrillic index toggle", 0,
       {{"65", "0", 0, 10, 320}, {"19", "0", 2, 50, 328}, {"13", "0", 2, 50, 328}},
       1, 0, 1, {50, 328}},
      {"shifted 192 is a tilde, not a toggle", 1,
       {{"192", "1", 0, 50, 300}, {"13", "0", 0, 70, 300}},
       1, 0, 0, {70, 300}},
      {"the only record: no level comes back", 1,
       {{"13", "0", 1, 40, 287}},
       0, 0, 0, {40, 287}},
      {"a toggle and its glyph, nothing before", 1,
       {{"27", "0", 1, 40, 287}, {"13", "0", 1, 40, 287}},
       0, 1, 0, {40, 287}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.g.History.SetHistIndex(0);
    p.form1.ExponentMode = 0;
    p.form1.IndexMode = 0;
    // The alphabet decides which code counts as the index toggle: 192 in Latin, 19 in Cyrillic.
    p.form1.AlphabetMode = c.alphabet;
    // Put takes an initializer list, not a vector, so the records go in one at a time.
    for (const Rec& r : c.records) Put({r});
    // Kept because the pop can lower the count by more than one, and the glyph's slot is needed
    // afterwards.
    const int before = p.g.History.HistIndex();
    desk.ClearLog();
    p.history.NamaliMasivKordinati();
    EXPECT_EQ(p.g.History.HistIndex(), c.index_after);
    EXPECT_EQ(p.form1.ExponentMode, c.exponent_after);
    EXPECT_EQ(p.form1.IndexMode, c.index_mode_after);
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), c.pen_after);
    EXPECT_EQ(desk.Cursor(), c.pen_after);
    EXPECT_EQ(p.g.BackWasMove, 0);
    // The last record is cleared but for its level, strokes and previous pen.
    const int last = before - 1;
    EXPECT_TRUE(TextEquals(p.g.History.Record(last).key, 0));
    EXPECT_EQ(p.g.History.Record(last).x, 0);
    EXPECT_EQ(p.g.History.Record(last).y, 0);
    EXPECT_EQ(p.g.History.Record(last).mode, c.records.back().mode);
    EXPECT_EQ(p.g.History.Record(last).two_strokes, 1);
    EXPECT_EQ(p.g.History.Record(last).prev_x, 77);
  }
}

// Only the glyph's slot is cleared. The move before it merely falls outside the count, so slot 0
// still holds its values.
TEST_F(HistoryStepsTest, PopLeavesADroppedMoveRecordReadable) {
  Put({{"45", "0", 0, 50, 280}, {"13", "0", 0, 50, 280}});
  p.history.NamaliMasivKordinati();
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ(p.g.History.Record(0).key, "45");
  EXPECT_EQ(p.g.History.Record(0).x, 50);
  EXPECT_EQ(p.g.History.Record(0).y, 280);
}

// With BackWasMove set, the pop uses up the flag and skips the rest: the pen stays at 60 instead
// of going to the record's 70, and slot 1 keeps its key.
TEST_F(HistoryStepsTest, PopAfterABackOverAMoveOnlyLowersTheCount) {
  Put({{"13", "0", 0, 50, 280}, {"32", "0", 0, 70, 280}});
  p.g.CurX = 60;
  p.g.CurY = 280;
  p.g.BackWasMove = 1;
  desk.ClearLog();
  p.history.NamaliMasivKordinati();
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.g.BackWasMove, 0);
  EXPECT_EQ(p.g.History.Record(1).key, "32");
  EXPECT_EQ(p.g.CurX, 60);
  EXPECT_EQ(Moves(), "");
}

// The fixture is new for each test, so the count is already 0; the pop must not take it below that
// or move the cursor.
TEST_F(HistoryStepsTest, PopOfAnEmptyHistoryChangesNothingButTheBackFlag) {
  p.g.BackWasMove = 0;
  p.g.CurX = 5;
  desk.ClearLog();
  p.history.NamaliMasivKordinati();
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ(p.g.CurX, 5);
  EXPECT_EQ(Moves(), "");
}

TEST_F(HistoryStepsTest, GlyphRecordsHoldWhereTheGlyphStarted) {
  Queue("13");
  Queue("50", "1");
  // Set before the clock runs, so the first glyph starts here. Table 13 ends 16 pixels further
  // right, which puts the second record at (116, 200).
  desk.SetCursorPos(100, 200);
  host.Advance(1000);
  ASSERT_EQ(p.g.History.HistIndex(), 2);
  EXPECT_EQ(p.g.History.Record(0).key, "13");
  EXPECT_EQ((ScreenPoint{p.g.History.Record(0).x, p.g.History.Record(0).y}),
            (ScreenPoint{100, 200}));
  EXPECT_EQ(p.g.History.Record(0).two_strokes, 0);
  EXPECT_EQ(p.g.History.Record(1).key, "50");
  EXPECT_EQ(p.g.History.Record(1).case_flag, "1");
  EXPECT_EQ((ScreenPoint{p.g.History.Record(1).x, p.g.History.Record(1).y}),
            (ScreenPoint{116, 200}));
  // Table 50 is drawn in two strokes and table 13 in one, hence the different marks.
  EXPECT_EQ(p.g.History.Record(1).two_strokes, 1);
}

}  // namespace
}  // namespace zembrin
