/*
 * Checks the history of written symbols, a fixed run of entries with an index that points at the
 * next one to fill. SetPenBefore notes the pen in the entry at the index, Push fills the rest of
 * that entry and moves the index on, and the drops step back by one. Entries behind or beyond the
 * index keep their contents, so the tests compare whole records to see which fields each operation
 * touched. Operations that would leave the entries must throw TickFailure and change nothing.
 */
#include "shared/symbol_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/toolkit/failure.h"

namespace zembrin {
namespace {

// A record as key/case@x,y m<mode> t<two-stroke mark> p<pen before>.
std::string Text(const HistoryRecord& r) {
  // The drawn mark is not part of this text, so tests that care about it check the field
  // separately.
  return r.key + "/" + r.case_flag + "@" + std::to_string(r.x) + "," + std::to_string(r.y) + " m" +
         std::to_string(r.mode) + " t" + std::to_string(r.two_strokes) + " p" +
         std::to_string(r.prev_x) + "," + std::to_string(r.prev_y);
}

// Two records with every field set, the pen noted before each.
SymbolHistory TwoRecords() {
  SymbolHistory h;
  // The pen goes into the entry the next Push fills, so it must be noted before that push; noted
  // after, it would belong to the following record.
  h.SetPenBefore(11, 12);
  h.Push("65", "1", 100, 200, 1, 1);
  h.SetPenBefore(77, 88);
  h.Push("46", "1", 300, -40, 2, 1);
  return h;
}

TEST(SymbolHistory, APushFillsTheEntryAtTheIndexAndKeepsThePenNotedBeforeIt) {
  SymbolHistory h = TwoRecords();
  // Two pushes leave the index at 2, the first free entry.
  EXPECT_EQ(h.HistIndex(), 2);
  EXPECT_EQ(Text(h.Record(0)), "65/1@100,200 m1 t1 p11,12");
  EXPECT_EQ(Text(h.Record(1)), "46/1@300,-40 m2 t1 p77,88");
  // An entry written before keeps its pen-before under a new push that noted none.
  h.SetHistIndex(0);
  // With the index back at 0 this push overwrites the first record, all but its pen, which stays
  // at 11,12.
  h.Push("49", "0", 5, 6, 0, 0);
  EXPECT_EQ(Text(h.Record(0)), "49/0@5,6 m0 t0 p11,12");
  // Takes an entry number, not the index: only the two-stroke mark of entry 1 goes from 1 to 0.
  h.SetOneStroke(1);
  EXPECT_EQ(Text(h.Record(1)), "46/1@300,-40 m2 t0 p77,88");
}

TEST(SymbolHistory, EachDropTakesTheLastRecordAndClearsOnlyItsOwnFields) {
  struct Case {
    const char* name;
    void (SymbolHistory::*drop)();
    const char* last_after;
  } cases[] = {
      {"drop", &SymbolHistory::DropLast, "0/0@0,0 m2 t1 p77,88"},
      {"drop keeping the key", &SymbolHistory::DropLastKeepingKey, "46/1@0,0 m2 t1 p77,88"},
      {"uncount", &SymbolHistory::UncountLast, "46/1@300,-40 m2 t1 p77,88"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh records, since every drop changes the index.
    SymbolHistory h = TwoRecords();
    (h.*c.drop)();
    EXPECT_EQ(h.HistIndex(), 1);
    EXPECT_EQ(Text(h.Record(0)), "65/1@100,200 m1 t1 p11,12");
    // The dropped entry can still be read. DropLast leaves zeros in key, flag and place,
    // DropLastKeepingKey only in flagless fields, the place, and UncountLast changes nothing but
    // the index. Mode, two-stroke mark and pen survive all three.
    EXPECT_EQ(Text(h.Record(1)), c.last_after);
  }
}

// A glyph that left nothing on the board is marked so, and the mark goes with its record alone:
// a record pushed later into the same entry is drawn.
TEST(SymbolHistory, ANotDrawnMarkBelongsToItsRecordAlone) {
  SymbolHistory h = TwoRecords();
  EXPECT_TRUE(h.Record(0).drawn);
  EXPECT_TRUE(h.Record(1).drawn);
  h.SetNotDrawn(1);
  EXPECT_TRUE(h.Record(0).drawn);
  EXPECT_FALSE(h.Record(1).drawn);
  EXPECT_EQ(Text(h.Record(1)), "46/1@300,-40 m2 t1 p77,88");
  h.DropLast();
  // The drop brought the index back to 1, so this push reuses the entry that was marked and has to
  // set its drawn mark again.
  h.Push("49", "0", 5, 6, 0, 0);
  EXPECT_TRUE(h.Record(1).drawn);
}

TEST(SymbolHistory, ClearEmptiesTheEntriesUpToTheLastGivenAndStartsCountingAgain) {
  SymbolHistory h = TwoRecords();
  h.Store(5, {.key = "49", .case_flag = "1", .x = 1, .y = 2, .mode = 1, .prev_x = 3});
  h.Store(6, {.key = "50", .x = 7});
  h.SetHistIndex(7);
  // The argument is the last entry cleared, not a count: entry 5 is emptied and entry 6 stays.
  h.Clear(5);
  EXPECT_EQ(h.HistIndex(), 0);
  // A cleared entry holds "0" as key and flag, while one never written holds empty strings. Entry
  // 3 was never written and reads "0/0" now, so the clear writes unused entries too.
  for (int i : {0, 1, 3, 5}) EXPECT_EQ(Text(h.Record(i)), "0/0@0,0 m0 t0 p0,0") << i;
  EXPECT_EQ(Text(h.Record(6)), "50/@7,0 m0 t0 p0,0");  // beyond the cleared entries
  EXPECT_EQ(Text(h.Record(7)), "/@0,0 m0 t0 p0,0");    // never written
}

TEST(SymbolHistory, AnOperationOutsideTheEntriesFailsAndChangesNothing) {
  struct Case {
    const char* name;
    int index;
    std::function<void(SymbolHistory&)> operation;
  } cases[] = {
      {"push on a full history", kHistoryLast + 1,
       [](SymbolHistory& h) { h.Push("65", "0", 1, 1, 0, 0); }},
      {"pen before on a full history", kHistoryLast + 1,
       [](SymbolHistory& h) { h.SetPenBefore(1, 1); }},
      {"drop from an empty history", 0, [](SymbolHistory& h) { h.DropLast(); }},
      {"drop keeping the key from an empty history", 0,
       [](SymbolHistory& h) { h.DropLastKeepingKey(); }},
      {"one stroke past the last entry", 1, [](SymbolHistory& h) { h.SetOneStroke(kHistorySize); }},
      {"one stroke before the first entry", 1, [](SymbolHistory& h) { h.SetOneStroke(-1); }},
      {"not drawn past the last entry", 1, [](SymbolHistory& h) { h.SetNotDrawn(kHistorySize); }},
      {"clear past the last entry", 2, [](SymbolHistory& h) { h.Clear(kHistoryLast + 1); }},
      {"read past the last entry", 2, [](SymbolHistory& h) { h.Record(kHistoryLast + 1); }},
      {"read before the first entry", 2, [](SymbolHistory& h) { h.Record(-1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolHistory h = TwoRecords();
    // A recognisable record in the last entry shows whether a refused operation wrote there before
    // it failed.
    h.Store(kHistoryLast, {.key = "66"});
    // Puts the index where the operation must fail: one past the last entry for a push, 0 for a
    // drop.
    h.SetHistIndex(c.index);
    EXPECT_THROW(c.operation(h), TickFailure);
    EXPECT_EQ(h.HistIndex(), c.index);
    EXPECT_EQ(Text(h.Record(0)), "65/1@100,200 m1 t1 p11,12");
    EXPECT_EQ(Text(h.Record(1)), "46/1@300,-40 m2 t1 p77,88");
    EXPECT_EQ(h.Record(kHistoryLast).key, "66");
  }
  // The last entry itself takes a record.
  SymbolHistory h;
  h.SetHistIndex(kHistoryLast);
  h.Push("65", "0", 1, 1, 0, 0);
  // The index may stand one past the last entry; that is the full state in which the next push is
  // refused.
  EXPECT_EQ(h.HistIndex(), kHistoryLast + 1);
  EXPECT_EQ(h.Record(kHistoryLast).key, "65");
}

}  // namespace
}  // namespace zembrin
