/*
 * Exercises the history of written symbols through its push, UvelichiMasivKordinati, and its pop,
 * NamaliMasivKordinati. The history is a set of parallel Hist arrays in p.g, with HistIndex as
 * both the count of records and the next free entry. Most pop tests seed records with Put and then
 * compare the count, the level flags and the pen. The last test queues keys instead, so that the
 * pushes happen in the course of writing.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zembrin {
namespace {

class SymbolHistoryTest : public EngineTest {
 protected:
  struct Rec {
    const char* key;
    const char* case_flag;
    int mode;
    int x;
    int y;
  };
  // Stores records as pushes would have left them, with marker values in the columns the pop
  // must leave alone.
  void Put(std::initializer_list<Rec> records) {
    // The entry is filled before the count rises, so calls append: Put({a}) then Put({b}) leaves
    // what Put({a, b}) leaves.
    for (const Rec& r : records) {
      const auto i = static_cast<std::size_t>(p.g.HistIndex);
      p.g.HistKey[i] = r.key;
      p.g.HistCase[i] = r.case_flag;
      p.g.HistMode[i] = r.mode;
      p.g.HistX[i] = static_cast<std::int16_t>(r.x);
      p.g.HistY[i] = static_cast<std::int16_t>(r.y);
      p.g.HistTwoStrokes[i] = 1;
      p.g.HistPrevX[i] = 77;
      p.g.HistPrevY[i] = 88;
      p.g.HistIndex += 1;
    }
  }
};

TEST_F(SymbolHistoryTest, PushRecordsTheItemBeingWritten) {
  // The queued key is 54 and CurKey is 27, so the record shows that the key comes from CurKey and
  // the case flag from the queue's item.
  Queue("54", "1");
  p.form1.Queue.SetPosition(0);
  p.form1.CurKey = "27";  // Shift+6 is written as the exponent toggle
  p.g.CurX = 120;
  p.g.CurY = -40;
  p.form1.ExponentMode = 1;
  p.form1.IndexMode = 1;
  p.g.GlyphX[1] = -2;  // the working glyph carries the two-stroke mark
  p.history.UvelichiMasivKordinati();
  EXPECT_EQ(p.g.HistIndex, 1);
  EXPECT_EQ(p.g.HistKey[0], "27");
  EXPECT_EQ(p.g.HistCase[0], "1");
  EXPECT_EQ(p.g.HistX[0], 120);
  EXPECT_EQ(p.g.HistY[0], -40);
  EXPECT_EQ(p.g.HistMode[0], 2);  // both levels set: index
  EXPECT_EQ(p.g.HistTwoStrokes[0], 1);
  p.form1.IndexMode = 0;
  p.g.GlyphX[1] = 0;
  p.history.UvelichiMasivKordinati();
  EXPECT_EQ(p.g.HistMode[1], 1);
  EXPECT_EQ(p.g.HistTwoStrokes[1], 0);
}

TEST_F(SymbolHistoryTest, PushFailsOnlyWhenAllEntriesAreTaken) {
  // One entry is still free: the first push fills entry kHistoryLast, and the second must throw
  // without raising the count.
  p.g.HistIndex = kHistoryLast;
  p.form1.CurKey = "65";
  p.history.UvelichiMasivKordinati();
  EXPECT_EQ(p.g.HistIndex, kHistoryLast + 1);
  EXPECT_EQ(p.g.HistKey[kHistoryLast], "65");
  p.form1.CurKey = "66";
  EXPECT_THROW(p.history.UvelichiMasivKordinati(), TickFailure);
  EXPECT_EQ(p.g.HistIndex, kHistoryLast + 1);
}

TEST_F(SymbolHistoryTest, PopRemovesTheLastRecordWithThoseThatBelongToIt) {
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
  // In the third case the pop takes the glyph 13, the toggle 192 and the Delete move 46, so three
  // records become none. Mode 2 comes back as IndexMode 1, and the pen goes to 50,328, the
  // position of the last record. A lone record brings back no level, even with mode 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture; a level flag left by the case before could pass for one that
    // this pop restored.
    p.g.HistIndex = 0;
    p.form1.ExponentMode = 0;
    p.form1.IndexMode = 0;
    p.form1.AlphabetMode = c.alphabet;
    for (const Rec& r : c.records) Put({r});
    const int before = p.g.HistIndex;
    desk.ClearLog();
    p.history.NamaliMasivKordinati();
    EXPECT_EQ(p.g.HistIndex, c.index_after);
    EXPECT_EQ(p.form1.ExponentMode, c.exponent_after);
    EXPECT_EQ(p.form1.IndexMode, c.index_mode_after);
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), c.pen_after);
    EXPECT_EQ(desk.Cursor(), c.pen_after);
    EXPECT_EQ(p.g.BackWasMove, 0);
    // The last record is cleared but for its level, strokes and previous pen.
    const auto last = static_cast<std::size_t>(before - 1);
    EXPECT_TRUE(TextEquals(p.g.HistKey[last], 0));
    EXPECT_EQ(p.g.HistX[last], 0);
    EXPECT_EQ(p.g.HistY[last], 0);
    EXPECT_EQ(p.g.HistMode[last], c.records.back().mode);
    EXPECT_EQ(p.g.HistTwoStrokes[last], 1);
    EXPECT_EQ(p.g.HistPrevX[last], 77);
  }
}

// Of the two records that go, the glyph's is blanked, while the move's is dropped by the count
// alone and keeps its contents in entry 0.
TEST_F(SymbolHistoryTest, PopLeavesADroppedMoveRecordReadable) {
  Put({{"45", "0", 0, 50, 280}, {"13", "0", 0, 50, 280}});
  p.history.NamaliMasivKordinati();
  EXPECT_EQ(p.g.HistIndex, 0);
  EXPECT_EQ(p.g.HistKey[0], "45");
  EXPECT_EQ(p.g.HistX[0], 50);
  EXPECT_EQ(p.g.HistY[0], 280);
}

// With BackWasMove at 1 the pop resets the flag and lowers the count from 2 to 1, but leaves the
// record, the pen at 60 and the cursor as they are.
TEST_F(SymbolHistoryTest, PopAfterABackOverAMoveOnlyLowersTheCount) {
  Put({{"13", "0", 0, 50, 280}, {"32", "0", 0, 70, 280}});
  p.g.CurX = 60;
  p.g.CurY = 280;
  p.g.BackWasMove = 1;
  desk.ClearLog();
  p.history.NamaliMasivKordinati();
  EXPECT_EQ(p.g.HistIndex, 1);
  EXPECT_EQ(p.g.BackWasMove, 0);
  EXPECT_EQ(p.g.HistKey[1], "32");
  EXPECT_EQ(p.g.CurX, 60);
  EXPECT_EQ(Moves(), "");
}

TEST_F(SymbolHistoryTest, PopOfAnEmptyHistoryChangesNothingButTheBackFlag) {
  p.g.BackWasMove = 0;
  p.g.CurX = 5;
  desk.ClearLog();
  p.history.NamaliMasivKordinati();
  EXPECT_EQ(p.g.HistIndex, 0);
  EXPECT_EQ(p.g.CurX, 5);
  EXPECT_EQ(Moves(), "");
}

TEST_F(SymbolHistoryTest, GlyphRecordsHoldWhereTheGlyphStarted) {
  Queue("13");
  Queue("50", "1");
  desk.SetCursorPos(100, 200);
  host.Advance(1000);
  // The checks below read entries 0 and 1, so the test stops unless both keys were recorded. The
  // first glyph moves the pen 16 pixels on, which puts the second record at 116,200.
  ASSERT_EQ(p.g.HistIndex, 2);
  EXPECT_EQ(p.g.HistKey[0], "13");
  EXPECT_EQ((ScreenPoint{p.g.HistX[0], p.g.HistY[0]}), (ScreenPoint{100, 200}));
  EXPECT_EQ(p.g.HistTwoStrokes[0], 0);
  EXPECT_EQ(p.g.HistKey[1], "50");
  EXPECT_EQ(p.g.HistCase[1], "1");
  EXPECT_EQ((ScreenPoint{p.g.HistX[1], p.g.HistY[1]}), (ScreenPoint{116, 200}));
  EXPECT_EQ(p.g.HistTwoStrokes[1], 1);
}

}  // namespace
}  // namespace zembrin
