/*
 * Drives the dispatcher through simulated time: a test queues key codes, advances the host clock
 * and checks which item was taken, what the writer recorded and what reached the board. A 20 ms
 * tick takes the next item only while WriterBusy is 0, and the alphabet mode picks the writer. A
 * glyph being drawn keeps WriterBusy at 1, so the clock has to run past its end before the next
 * item can start. The queue's count is held apart from its lists, and some tests set the two
 * separately.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zembrin {
namespace {

using QueueDispatcherTest = EngineTest;

// PrevKey trails the queue: the tick that takes an item leaves it alone, and the next idle tick
// copies the current code. So at 40 ms it is still empty although 13 is current, and at 1020 ms it
// is still 13 although 1 is.
TEST_F(QueueDispatcherTest, IdleTicksRewritePrevKeyWithTheCurrentCode) {
  p.form1.PrevKey = "x";
  host.AdvanceTo(20);
  EXPECT_EQ(p.form1.PrevKey, "");  // no item yet: the empty text
  Queue("13");
  host.AdvanceTo(40);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  EXPECT_EQ(p.form1.Queue.List2().ListIndex(), 0);
  EXPECT_EQ(p.form1.PrevKey, "");
  EXPECT_EQ(writer.written, std::vector<std::string>{"L13"});
  host.AdvanceTo(1000);
  EXPECT_EQ(p.form1.PrevKey, "13");  // idle again: the item just written
  Queue("1");
  host.AdvanceTo(1020);
  EXPECT_EQ(p.form1.PrevKey, "13");
  EXPECT_EQ(p.form1.Queue.List1().Current(), "1");
}

TEST_F(QueueDispatcherTest, TakesOneItemPerTickInArrivalOrderWhenTheWriterIsFree) {
  p.form1.WriterBusy = 1;
  Queue("13");
  Queue("1");
  Queue("50");
  host.AdvanceTo(500);
  EXPECT_TRUE(writer.written.empty());
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), -1);
  p.form1.WriterBusy = 0;
  host.AdvanceTo(3000);
  EXPECT_EQ(writer.written, (std::vector<std::string>{"L13", "L1", "L50"}));
}

TEST_F(QueueDispatcherTest, ItemsThatDoNotOccupyTheWriterFollowEvery20Milliseconds) {
  // Items that draw nothing: each tick takes the next one.
  class Counting : public SymbolWriter {
   public:
    explicit Counting(Program& p) : p_(p) {}
    void WriteSymbolLatin() override { taken.push_back(p_.timers.Now()); }
    void WriteSymbolCyrillic() override { taken.push_back(p_.timers.Now()); }
    std::vector<std::int64_t> taken;

   private:
    Program& p_;
  } counting(p);
  p.writer = &counting;
  // This writer leaves WriterBusy at 0, so no tick is skipped and four items go at 20, 40, 60 and
  // 80 ms.
  for (int i = 0; i < 4; ++i) Queue("112");
  host.AdvanceTo(100);
  EXPECT_EQ(counting.taken, (std::vector<std::int64_t>{20, 40, 60, 80}));
}

TEST_F(QueueDispatcherTest, ADroppedGlyphTakesTheFlagsSetForItAlong) {
  // The history is full: a fraction bar is dropped. The plus sign written once there is room
  // again is two strokes, as its record says.
  p.g.History.SetHistIndex(kHistorySize);
  // Either flag left standing would act on the next glyph: with OneStrokeBar still 1, the plus
  // sign below could not count as two strokes.
  p.form1.OneStrokeBar = 1;
  p.form1.RootPending = 1;
  Queue("7");
  host.Advance(100);
  EXPECT_EQ(p.form1.OneStrokeBar, 0);
  EXPECT_EQ(p.form1.RootPending, 0);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  p.g.History.SetHistIndex(0);
  Queue("1");
  host.Advance(500);
  EXPECT_EQ(board.strokes.size(), 2u);
  EXPECT_EQ(p.g.History.Record(0).two_strokes, 1);
  // A cursor the pen cannot hold drops the glyph the same way, and writing goes on.
  SimDesktop wide(host, ScreenRect{0, 0, 40000, 1000});
  // Runs on the same host clock as the fixture's program, so one Advance drives the ticks of both.
  Program q(wide.PlatformWith(host), lib);
  q.writer = &q.writers;
  q.form1.AlphabetMode = 1;
  // 33000 is above 32767, the largest signed 16-bit value, so reading the pen throws.
  wide.SetCursorPos(33000, 10);
  q.form1.Queue.Append("49", "0");
  q.form1.Queue.SetQueueCount(1);
  host.Advance(100);
  EXPECT_EQ(q.form1.WriterBusy, 0);
}

TEST_F(QueueDispatcherTest, TheAlphabetModeChoosesTheWriter) {
  struct Case {
    int mode;
    const char* expected;
  } cases[] = {{1, "L13"}, {0, "C13"}, {2, "C13"}};
  for (const Case& c : cases) {
    writer.written.clear();
    p.form1.AlphabetMode = c.mode;
    Queue("13");
    // 400 ms outlasts the 300 ms glyph, so the writer is free again for the next case.
    host.Advance(400);
    EXPECT_EQ(writer.written, std::vector<std::string>{c.expected}) << c.mode;
  }
}

TEST_F(QueueDispatcherTest, AnItemWhoseWriterFailsIsTakenAndGone) {
  Queue("12");  // no table: the writer fails
  Queue("13");
  host.AdvanceTo(20);
  // The position moves on although the writer failed, so the item is not retried and 13 follows
  // one tick later.
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  host.AdvanceTo(40);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 1);
  EXPECT_EQ(writer.written, (std::vector<std::string>{"L12", "L13"}));
}

TEST_F(QueueDispatcherTest, ACountAheadOfTheListIsHarmless) {
  p.form1.Queue.SetQueueCount(12);
  host.AdvanceTo(200);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), -1);
  // No new count is set: it is already ahead, and the item's arrival in the list is enough for the
  // next tick.
  p.form1.Queue.Append("13", "0");
  host.AdvanceTo(220);
  EXPECT_EQ(writer.written, std::vector<std::string>{"L13"});
}

TEST_F(QueueDispatcherTest, FeedsThePressedKeyDisplayOnlyWhenItIsOpenAndVisible) {
  Queue("13");
  host.AdvanceTo(400);
  EXPECT_FALSE(p.form3.IsOpen());  // asking created nothing
  p.form3.Show();
  p.form1.Picture2.picture = Picture{"palette 1013", 0, 0, {}};
  // The display goes to the pen, in twips computed beyond 16 bits.
  p.g.CurX = 3000;
  // The left edge becomes 3000 * 15 = 45000 twips, more than a signed 16-bit number holds.
  p.g.CurY = 1900;
  Queue("1", "1");
  host.AdvanceTo(420);
  EXPECT_EQ(p.form3.Left(), 3000 * 15);
  EXPECT_EQ(p.form3.Top(), 1900 * 15 + 800);
  EXPECT_EQ(p.form3.Text1.Text(), "1");
  EXPECT_EQ(p.form3.Text2.Text(), "1");
  EXPECT_EQ(p.form3.Picture2.picture->key, "palette 1013");
  EXPECT_EQ(writer.written.back(), "L1");
  // Hidden: left alone.
  p.form3.Hide();
  Queue("13");
  host.Advance(1000);
  EXPECT_EQ(p.form3.Text1.Text(), "1");
}

TEST_F(QueueDispatcherTest, AFullHistoryDropsTheGlyphAndWritingGoesOn) {
  p.g.History.SetHistIndex(kHistorySize);
  desk.SetCursorPos(100, 200);
  Queue("13");
  Queue("1");
  desk.ClearLog();
  // A dropped glyph does not occupy the writer, so two ticks are enough to use up both items.
  host.AdvanceTo(40);
  EXPECT_EQ(p.form1.WriterBusy, 0);
  EXPECT_FALSE(p.players.Playing());
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 1);
  EXPECT_EQ(Moves(), "");
  // With room again the next item is written as usual.
  p.g.History.SetHistIndex(3);
  Queue("13");
  host.Advance(400);
  EXPECT_EQ(p.g.History.HistIndex(), 4);
  EXPECT_EQ(board.strokes.size(), 1u);
}

TEST_F(QueueDispatcherTest, QueuesLongerThanTheTagTablesAndSixteenBitsKeepWriting) {
  for (int i = 0; i < 33000; ++i) {
    p.form1.Queue.Append("1008", "0");
  }
  // Standing on the last of the 33000 items makes them count as taken; only the 13 queued next, at
  // index 33000, is left to write.
  p.form1.Queue.SetPosition(32999);
  p.form1.Queue.SetQueueCount(33000);
  desk.SetCursorPos(100, 200);
  Queue("13");
  host.Advance(400);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 33000);
  ASSERT_EQ(board.strokes.size(), 1u);
  EXPECT_EQ(board.strokes[0].points.front(), (ScreenPoint{98, 195}));
}

}  // namespace
}  // namespace zembrin
