// The right-button selection and its overlay, the F4 copy, the recording parser with the F2
// replay, and Clear memory.
#include <gtest/gtest.h>

#include "capture_fixture.h"

namespace zembrin {
namespace {

constexpr int kA = 65, kB = 66;
constexpr int kF2 = 113, kF4 = 115;

using CopyReplayTest = CaptureTest;

TEST_F(CopyReplayTest, TheOverlayOpensAtThePenAndStretchesToTheCursor) {
  StartWriting();
  MoveTo(490, 385, 1000);
  host.At(1100, [&] { desk.UserRightDown(); });
  host.AdvanceTo(1100);
  Form2& overlay = p.form2;
  ASSERT_TRUE(overlay.Visible());
  EXPECT_EQ(overlay.Left(), 490 * 15);
  EXPECT_EQ(overlay.Top(), 385 * 15);
  EXPECT_EQ(overlay.Width(), 200);
  EXPECT_EQ(overlay.Height(), 200);
  EXPECT_EQ((std::vector<int>{overlay.Shape1.Left, overlay.Shape1.Top, overlay.Shape1.Width,
                              overlay.Shape1.Height}),
            (std::vector<int>{5, 5, 190, 190}));
  EXPECT_TRUE(overlay.Topmost());
  EXPECT_EQ(overlay.ColorKey, std::optional<std::uint32_t>(Rgb(255, 0, 0)));
  EXPECT_EQ(p.form1.PendingKey, vk::kRButton);
  EXPECT_EQ((ScreenPoint{p.form1.SelectionLeft, p.form1.SelectionTop}), (ScreenPoint{490, 385}));
  struct Tick {
    std::int64_t at;
    ScreenPoint cursor;
    int width, height;
    int frame_width, frame_height;
  } ticks[] = {
      {1150, {490, 385}, 0, 0, 190, 190},  // a frame smaller than nothing keeps its size
      {1200, {470, 385}, 300, 0, 290, 190},  // left of the corner: the mirrored width
      {1250, {560, 420}, 1050, 525, 1040, 515},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.at);
    host.At(t.at - 10, [&] { desk.UserMove(t.cursor.x, t.cursor.y); });
    host.AdvanceTo(t.at);
    EXPECT_EQ(overlay.Width(), t.width);
    EXPECT_EQ(overlay.Height(), t.height);
    EXPECT_EQ(overlay.Shape1.Width, t.frame_width);
    EXPECT_EQ(overlay.Shape1.Height, t.frame_height);
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), t.cursor);  // the pen follows the cursor
  }
  // Further scans while the button is held change nothing.
  EXPECT_EQ(overlay.Left(), 490 * 15);
  host.At(1300, [&] { desk.UserRightUp(); });
  host.AdvanceTo(1400);
  EXPECT_FALSE(overlay.IsOpen());
  EXPECT_FALSE(p.form1.Timer18.Enabled());
  EXPECT_EQ(p.form1.PendingKey, 0);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
  EXPECT_EQ(p.form1.Queue.QueueCount(), 0);
}

TEST_F(CopyReplayTest, AKeyPressedDuringTheSelectionLeavesTheOverlayUntilItIsClicked) {
  StartWriting();
  host.At(100, [&] { desk.UserRightDown(); });
  Tap(kA, 200);
  host.At(400, [&] { desk.UserRightUp(); });
  host.AdvanceTo(600);
  EXPECT_TRUE(p.form2.Visible());
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/0"}));
  p.form2.Click();
  EXPECT_FALSE(p.form2.IsOpen());
  EXPECT_EQ(p.form2.Handle(), 0u);
}

TEST_F(CopyReplayTest, ARightDragSelectsTheRecordsAndF4CopiesThemAtTheCursor) {
  StartWriting();
  Type({kA, kB}, 100);
  host.AdvanceTo(1000);
  const ScreenPoint b = PlayGlyph(lib.At(49), {500, 400}).end;
  // Frame both symbols: the start of each lies strictly inside the rectangle.
  MoveTo(490, 385, 1100);
  host.At(1200, [&] { desk.UserRightDown(); });
  MoveTo(540, 420, 1300);
  host.At(1400, [&] { desk.UserRightUp(); });
  host.AdvanceTo(1500);
  ASSERT_EQ(p.g.SelectedCount, 2);
  EXPECT_EQ(p.g.SelectedRecords[0], 0);
  EXPECT_EQ(p.g.SelectedRecords[1], 1);
  EXPECT_EQ(p.form1.Text2.Text(), "65|500|400|0|0\r\n66|" + std::to_string(b.x) + "|" +
                                      std::to_string(b.y) + "|0|0\r\n");
  // F4 with the cursor elsewhere, once the result bar has brought the cursor back and evaluated
  // (Timer11, 1700 and 2000): the copy keeps the layout, its first symbol at the cursor.
  MoveTo(700, 600, 2100);
  Tap(kF4, 2200);
  host.AdvanceTo(3500);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/0", "66/0", "115/0", "65/0", "66/0"}));
  EXPECT_EQ(TagAt(p.form1.Queue.CopyRef(), 3), "500");
  EXPECT_EQ(TagAt(p.form1.Queue.CopyRef(), 4), "510");
  std::vector<std::vector<ScreenPoint>> expected = Expected({49, 51}, {500, 400});
  for (const auto& s : Expected({49, 51}, {700, 600})) expected.push_back(s);
  EXPECT_EQ(BoardStrokes(), expected);
  EXPECT_EQ((std::vector<int>{p.g.CopyOffsetX, p.g.CopyOffsetY}), (std::vector<int>{200, 200}));
  EXPECT_EQ(p.form1.CopyFirst, 0);
  EXPECT_EQ(p.form1.CopyIndex, 0);
  EXPECT_EQ(p.g.History.HistIndex(), 4);
}

TEST_F(CopyReplayTest, TheCopierMarksItsRangeForAVisiblePressedKeyDisplay) {
  struct Case {
    int selected;
    bool display;
    std::vector<long long> range;  // first, end, is F4
  } cases[] = {{0, true, {4, 5, 1}}, {2, true, {4, 7, 1}}, {2, false, {-9, -9, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    Rig r(lib);
    Program& q = r.program;
    for (int i = 0; i < 5; ++i) {
      q.form1.Queue.Append("1", "0");
    }
    q.form1.Queue.SetPosition(4);
    q.g.ActionRangeFirst = q.g.ActionRangeEnd = -9;
    q.g.History.Store(3, {.key = "49", .x = 100, .y = 200});
    q.g.SelectedCount = c.selected;
    q.g.SelectedRecords[0] = q.g.SelectedRecords[1] = 3;
    if (c.display) q.form3.Show();
    q.replay.StartCopy();
    r.clock.AdvanceTo(50);
    EXPECT_EQ((std::vector<long long>{q.g.ActionRangeFirst, q.g.ActionRangeEnd, q.g.ActionIsF4}),
              c.range);
    EXPECT_EQ(q.form1.Queue.List1().ListCount(), 5 + c.selected);
    EXPECT_EQ(q.form1.CopyFirst, 0);
    EXPECT_FALSE(q.form1.Timer9.Enabled());
  }
}

TEST_F(CopyReplayTest, StapkaNapredParsesRecordingTexts) {
  const std::string line_a = "65|512|384|0|0\r\n";
  const std::string line_b = "66|524|384|1|0\r\n";
  std::string long_text;
  for (int i = 0; i < 1002; ++i) long_text += "49|" + std::to_string(100 + i) + "|300|0|0\r\n";
  struct Case {
    const char* name;
    std::string text;
    bool fails;
    int count;
    std::string left;                // what stays in Text2
    ScreenPoint pen;                 // the pen after the parse
    std::vector<std::string> entry;  // entry `count`: key, x, y, case, mode as stored
  } cases[] = {
      {"two lines", line_a + line_b, false, 2, "", {524, 384}, {"", "0", "0", "", ""}},
      {"a last line without CR LF", line_a + "66|524|384|1|0", true, 1, "66|524|384|1|0",
       {512, 384}, {"", "0", "0", "", ""}},
      {"LF only", "65|512|384|0|0\n66|524|384|1|0\n", true, 0,
       "65|512|384|0|0\n66|524|384|1|0\n", {1, 2}, {"", "0", "0", "", ""}},
      {"four fields", line_a + "66|524|390|1\r\n", true, 1, "", {524, 390},
       {"66", "524", "390", "1", ""}},
      {"three fields", "66|524|390\r\n" + line_a, true, 0, line_a, {524, 390},
       {"66", "524", "390", "", ""}},
      {"x beyond 16 bits", line_a + "66|40000|390|1|0\r\n", true, 1, "", {512, 384},
       {"", "0", "0", "", ""}},
      {"y not a number", "66|524|3a|1|0\r\n", true, 0, "", {524, 2}, {"", "0", "0", "", ""}},
      {"an empty line", "\r\n" + line_a, true, 0, line_a, {1, 2}, {"", "0", "0", "", ""}},
      {"halves and negatives", "66|-20|12.5|1|2\r\n", false, 1, "", {-20, 12},
       {"", "0", "0", "", ""}},
      {"a rest of five characters", line_a + "1|2\r\n", false, 1, "1|2\r\n", {512, 384},
       {"", "0", "0", "", ""}},
      {"more than 1001 lines", long_text, false, 1001, "49|1101|300|0|0\r\n", {1100, 300},
       {"", "0", "0", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(lib);
    Program& q = r.program;
    q.g.CurX = 1;
    q.g.CurY = 2;
    q.form1.StoredCount = 77;
    q.form1.Text2.SetText(c.text);
    const bool parsed = SkipFailure([&] { q.replay.StapkaNapred(); });
    EXPECT_EQ(parsed, !c.fails);
    EXPECT_EQ(q.form1.StoredCount, c.count);
    EXPECT_EQ(q.form1.Text2.Text(), c.left);
    EXPECT_EQ((ScreenPoint{q.g.CurX, q.g.CurY}), c.pen);
    const auto e = static_cast<std::size_t>(c.count);
    EXPECT_EQ((std::vector<std::string>{q.g.StoredKey[e], std::to_string(q.g.StoredX[e]),
                                        std::to_string(q.g.StoredY[e]), q.g.StoredCase[e],
                                        q.g.StoredMode[e]}),
              c.entry);
  }
  // The lines parsed land in the entries from 0 on.
  Rig r(lib);
  r.program.form1.Text2.SetText(line_a + line_b);
  r.program.replay.StapkaNapred();
  EXPECT_EQ((std::vector<std::string>{r.program.g.StoredKey[0], r.program.g.StoredKey[1],
                                      r.program.g.StoredCase[1]}),
            (std::vector<std::string>{"65", "66", "1"}));
  EXPECT_EQ(r.program.g.StoredX[1], 524);
}

// Opening a recording parses it; each F2 then writes the next entry where it was recorded. An
// entry whose case field is empty meets no row that asks for case 0 or 1: the letter draws and
// records nothing, while the keypad digit, whose row takes any case, is written.
TEST_F(CopyReplayTest, F2WritesEachRecordedEntryAtItsPlaceAndAnEmptyCaseOnlyWhereAnyCaseDoes) {
  std::string recording;
  for (int i = 0; i < 12; ++i) recording += "66|" + std::to_string(900 + 20 * i) + "|300|0|0\r\n";
  recording += "65|600|500||0\r\n";  // entry 12: a letter, its case field empty
  recording += "97|640|500||0\r\n";  // entry 13: the keypad's 1, its case field empty
  p.form1.Text2.SetText(recording);
  p.replay.StapkaNapred();
  ASSERT_EQ(p.form1.StoredCount, 14);
  StartWriting();
  Tap(kF2, 100);
  host.AdvanceTo(1000);
  EXPECT_EQ(BoardStrokes(), Expected({51}, {900, 300}));
  // Eleven presses later: entry 12, whose tag must still name entry 12, not entry 1.
  p.form1.StoredIndex = 12;
  Tap(kF2, 1100);
  host.AdvanceTo(2000);
  EXPECT_EQ(QueueFrom(2), (std::vector<std::string>{"113/0", "65/"}));
  EXPECT_EQ(TagAt(p.form1.Queue.StoredRef(), 3), "5120");
  EXPECT_EQ(BoardStrokes(), Expected({51}, {900, 300}));
  EXPECT_EQ(History(), (std::vector<std::string>{"66@900,300"}));
  Tap(kF2, 2100);
  host.AdvanceTo(3000);
  EXPECT_EQ(QueueFrom(4), (std::vector<std::string>{"113/0", "97/"}));
  EXPECT_EQ(BoardStrokes().back(), Expected({13}, {640, 500})[0]);
  EXPECT_EQ(History(), (std::vector<std::string>{"66@900,300", "97@640,500"}));
}

TEST_F(CopyReplayTest, ClearMemoryEmptiesQueueHistoryAndTagsAndReturnsToTheBoard) {
  StartWriting();
  Type({kA, kB}, 100);
  host.AdvanceTo(1000);
  p.g.History.Store(1001, {.key = "49", .x = 300});  // a record from a long lesson
  p.form1.Queue.SetCopyRef(1500, "500");
  p.form1.Queue.SetStoredRef(1, "510");
  p.g.SelectedCount = 2;
  p.form1.Text2.SetText("65|500|400|0|0\r\n");
  p.form1.ExponentMode = 1;
  PenAt(800, 200);
  desk.UserMove(100, 100);
  const WindowId other = desk.AddWindow("Notes", {0, 0, 50, 50});
  ASSERT_EQ(desk.ForegroundWindow(), other);
  const long long queued = p.form1.Queue.QueueCount();
  p.form1.Command14.Click();
  EXPECT_EQ(desk.ForegroundWindow(), board.id);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{800, 200}));
  EXPECT_TRUE(p.form1.Timer6.Enabled());
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ(p.g.History.Record(0).x, 0);
  EXPECT_TRUE(TextEquals(p.g.History.Record(1).key, 0));
  EXPECT_EQ(p.g.History.Record(1001).key, "49");  // beyond the cleared entries
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), -1);
  EXPECT_EQ(p.form1.Queue.QueueCount(), queued);
  EXPECT_EQ(p.form1.ExponentMode, 0);
  EXPECT_EQ(p.form1.Text2.Text(), "");
  EXPECT_EQ(p.g.SelectedCount, 0);
  for (int position : {0, 1, 2, 1000, 1500}) {
    EXPECT_EQ(TagAt(p.form1.Queue.CopyRef(), position), "") << position;
    EXPECT_EQ(TagAt(p.form1.Queue.StoredRef(), position), "") << position;
  }
  // The click at the pen follows once the cursor has rested there.
  host.AdvanceTo(1900);
  EXPECT_EQ(ProgramKeys(), "K+162 K+160 K-160 K-162 K+164 K+160 K-160 K-164");
  ASSERT_EQ(board.strokes.size(), 3u);
  EXPECT_EQ(board.strokes.back().points, (std::vector<ScreenPoint>{{800, 200}}));
  // Back right after it sends nothing and changes nothing.
  desk.ClearLog();
  Tap(vk::kBack, 2000);
  host.AdvanceTo(3000);
  EXPECT_EQ(ProgramKeys(), "");
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ(board.strokes.size(), 3u);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"8/0"}));
}

// Queue positions start again at 0 after Clear memory; a tag stored for a position before it
// must not move the glyph that later takes that position.
TEST_F(CopyReplayTest, AfterClearMemoryNoStaleReplayTagMovesATypedGlyph) {
  p.form1.Text2.SetText("65|600|300|0|0\r\n32|620|300|0|0\r\n");
  p.replay.StapkaNapred();
  StartWriting();
  Tap(kF2, 100);  // the a, at its recorded place
  Tap(kF2, 700);  // the space: the replay waits for the next glyph start
  host.AdvanceTo(1200);
  ASSERT_EQ(BoardStrokes(), Expected({49}, {600, 300}));
  ASSERT_EQ(p.g.StoredStepping, 1);
  host.At(1300, [&] { p.form1.Command14.Click(); });
  MoveTo(900, 500, 1500);
  Type({vk::kSpace, kB}, 1600, 300);
  host.AdvanceTo(3000);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"32/0", "66/0"}));
  EXPECT_EQ(BoardStrokes().back(), Expected({51}, {920, 500})[0]);
}

}  // namespace
}  // namespace zembrin
