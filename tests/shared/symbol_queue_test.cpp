/*
 * Checks the queue of items to write, kept as two parallel lists, codes in List1 and case flags in
 * List2, which share one current position. Copied and replayed items also carry a tag, looked up
 * by position, so an insert has to shift the tags along with the items. The queue count is kept
 * apart from the lists: clearing them leaves it alone. ThreeItems builds the common starting
 * state, and Items prints it for comparison.
 */
#include "shared/symbol_queue.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/failure.h"

namespace zembrin {
namespace {

// Every item as code/case, the current one in brackets.
std::string Items(const SymbolQueue& q) {
  std::string out;
  for (int i = 0; i < q.List1().ListCount(); ++i) {
    if (!out.empty()) out += " ";
    const std::string item = q.List1().List(i) + "/" + q.List2().List(i);
    // At position -1 nothing has been taken yet, so no item gets brackets.
    out += i == q.List1().ListIndex() ? "[" + item + "]" : item;
  }
  return out;
}

// Three items, the first of them copied and the last replayed; `current` is taken.
SymbolQueue ThreeItems(int current) {
  SymbolQueue q;
  // The copy tag belongs to position 0 and the replay tag to position 2; the item between them has
  // none.
  q.AppendCopied("65", "1", "530");
  q.Append("66", "0");
  q.AppendReplayed("67", "1", "5121");
  q.SetPosition(current);
  return q;
}

TEST(SymbolQueue, AnInsertedItemKeepsTheOrderTheCaseFlagsAndTheTagsOfTheItemsBehind) {
  struct Case {
    int current;
    int behind;
    const char* items;
    int copy_tag_at;    // where the first item's copy tag ends up
    int stored_tag_at;  // where the last item's replay tag ends up
  } cases[] = {
      {-1, 0, "49/0 65/1 66/0 67/1", 1, 3},  {0, 0, "[65/1] 49/0 66/0 67/1", 0, 3},
      {0, 1, "[65/1] 66/0 49/0 67/1", 0, 3}, {1, 0, "65/1 [66/0] 49/0 67/1", 0, 3},
      {1, 1, "65/1 [66/0] 67/1 49/0", 0, 2}, {2, 0, "65/1 66/0 [67/1] 49/0", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.behind));
    SymbolQueue q = ThreeItems(c.current);
    // The new item lands at current + 1 + behind. For current 0 and behind 1 that is position 2,
    // which pushes 67 and its tag from 2 to 3 and leaves the copy tag at 0.
    q.InsertBehindCurrent("49", "0", c.behind);
    EXPECT_EQ(Items(q), c.items);
    EXPECT_EQ(q.QueueCount(), 4);
    for (int position = 0; position < 4; ++position) {
      EXPECT_EQ(TagAt(q.CopyRef(), position), position == c.copy_tag_at ? "530" : "") << position;
      EXPECT_EQ(TagAt(q.StoredRef(), position), position == c.stored_tag_at ? "5121" : "")
          << position;
    }
  }
}

TEST(SymbolQueue, AnInsertPastTheEndFailsAndChangesNothing) {
  SymbolQueue q = ThreeItems(2);
  // 2 + 1 + 1 asks for position 4, but with three items position 3 is the last one that can be
  // filled.
  EXPECT_THROW(q.InsertBehindCurrent("49", "0", 1), TickFailure);
  EXPECT_EQ(Items(q), "65/1 66/0 [67/1]");
  EXPECT_EQ(q.QueueCount(), 3);
}

TEST(SymbolQueue, TakingItemsMovesCodeAndCaseTogether) {
  SymbolQueue q = ThreeItems(-1);
  ASSERT_TRUE(q.HasNext());
  // Looking at the next item does not take it; only Advance moves the position.
  EXPECT_EQ(q.NextCode() + "/" + q.NextCase(), "65/1");
  for (const char* next : {"66/0", "67/1"}) {
    q.Advance();
    EXPECT_EQ(q.NextCode() + "/" + q.NextCase(), next);
  }
  // Takes the last item: it stays readable as the current one though nothing follows it.
  q.Advance();
  EXPECT_EQ(q.List1().Current() + "/" + q.List2().Current(), "67/1");
  EXPECT_FALSE(q.HasNext());
}

TEST(SymbolQueue, DroppingTheWaitingItemsMakesTheLastOneCurrentAndCountedUpToIt) {
  SymbolQueue q = ThreeItems(0);
  q.DropWaiting();
  EXPECT_EQ(Items(q), "65/1 66/0 [67/1]");
  // The items stay in the lists; only the position moves. The count becomes 2, the position of the
  // last item, not the number of items.
  EXPECT_EQ(q.QueueCount(), 2);
  EXPECT_FALSE(q.HasNext());
}

TEST(SymbolQueue, ClearingRestartsThePositionsAndForgetsTheTags) {
  SymbolQueue q = ThreeItems(2);
  q.Clear();
  EXPECT_EQ(Items(q), "");
  EXPECT_EQ(q.List2().ListIndex(), -1);
  EXPECT_EQ(q.QueueCount(), 3);  // the count is not the lists'
  q.Append("50", "0");
  q.Append("51", "0");
  // Three items again, so that positions 0 and 2, which had tags before, are filled and a leftover
  // tag would show.
  q.Append("52", "0");
  EXPECT_EQ(q.NextCode() + "/" + q.NextCase(), "50/0");
  for (int position = 0; position < 3; ++position) {
    EXPECT_EQ(TagAt(q.CopyRef(), position), "") << position;
    EXPECT_EQ(TagAt(q.StoredRef(), position), "") << position;
  }
}

}  // namespace
}  // namespace zembrin
