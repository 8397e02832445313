// Typing through the simulated keyboard at real key timings: the key scanner, the key release
// queuer, the modifier watchers, the arrow keys and back and undo, with the real symbol writers.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture_fixture.h"
#include "shared/item_codes.h"

namespace zembrin {
namespace {

constexpr int kA = 65, kB = 66, kX = 88;
constexpr int kBackspace = vk::kBack;

using KeyCaptureTest = CaptureTest;

TEST_F(KeyCaptureTest, ATypedWordIsDrawnGlyphByGlyphAndRecorded) {
  StartWriting();
  Type({kA, kB, 67}, 100);
  host.AdvanceTo(3000);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/0", "66/0", "67/0"}));
  EXPECT_EQ(BoardStrokes(), Expected({49, 51, 53}, {500, 400}));
  const ScreenPoint b = PlayGlyph(lib.At(49), {500, 400}).end;
  const ScreenPoint c = PlayGlyph(lib.At(51), b).end;
  const auto at = [](const char* key, ScreenPoint pt) {
    return std::string(key) + "@" + std::to_string(pt.x) + "," + std::to_string(pt.y);
  };
  EXPECT_EQ(History(), (std::vector<std::string>{"65@500,400", at("66", b), at("67", c)}));
}

// Back after the user's undo of a two-stroke glyph sends a Ctrl+Z of its own and holds the key
// scanner for 1500 ms: a key pressed meanwhile is found at the scan that ends the pause, and the
// scans after it follow every 20 ms again.
TEST_F(KeyCaptureTest, ThePauseAfterTheProgramsCtrlZHoldsTheScannerOnce) {
  StartWriting();
  Type({kX}, 100);
  host.AdvanceTo(2000);
  ASSERT_EQ(p.g.History.HistIndex(), 1);
  p.form1.Queue.Append(DecimalText(UserUndoCode), "0");
  host.AdvanceTo(2020);
  ASSERT_EQ(p.g.History.HistIndex(), 0);
  const std::int64_t paused = host.Now();
  Down(kA, paused + 100);
  host.AdvanceTo(paused + 1499);
  EXPECT_EQ(p.form1.PendingKey, 0);
  host.AdvanceTo(paused + 1500);
  EXPECT_EQ(p.form1.PendingKey, kA);
  EXPECT_EQ(p.form1.Timer0.Due(), paused + 1520);
}

// Stopped and started again, the polling parts come back on in the order they tick in when due
// together: the release queuer before the scanner, the dispatcher last.
TEST_F(KeyCaptureTest, StartSwitchesThePollingOnInItsTickOrder) {
  p.start_stop.Spirane();
  host.AdvanceTo(100);
  p.start_stop.Startirane();
  std::vector<Timer*> on;
  for (Timer* t : p.form1.Timers()) {
    if (t->Enabled() && t != &p.form1.Timer15) on.push_back(t);
  }
  std::sort(on.begin(), on.end(),
            [](const Timer* a, const Timer* b) { return a->Sequence() < b->Sequence(); });
  std::vector<std::string> names;
  for (const Timer* t : on) names.push_back(t->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Timer00", "Timer0", "Timer10", "Timer13", "Timer14",
                                             "TimerM1", "Timer8", "Timer1"}));
}

TEST_F(KeyCaptureTest, AHeldKeyIsQueuedOnceAtItsRelease) {
  StartWriting();
  Down(kA, 100);
  Up(kA, 900);
  host.AdvanceTo(899);
  EXPECT_EQ(p.form1.PendingKey, kA);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
  host.AdvanceTo(950);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/0"}));
  EXPECT_EQ(p.form1.PendingKey, 0);
}

TEST_F(KeyCaptureTest, TwoKeysPressedTogetherLeaveTheHigherCodePending) {
  StartWriting();
  host.At(100, [&] {
    desk.UserKeyDown(kA);
    desk.UserKeyDown(kB);
  });
  host.At(130, [&] {
    desk.UserKeyUp(kA);
    desk.UserKeyUp(kB);
  });
  host.AdvanceTo(1000);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"66/0"}));
}

TEST_F(KeyCaptureTest, TheScanSkipsShiftCtrlAndTheLeftButtonAndActsOnSomeKeysAtOnce) {
  struct Case {
    int key;
    bool queried;                 // its press latch is read (and so cleared) by the scan
    std::vector<std::string> queued;
    const char* program_keys;
  } cases[] = {
      {vk::kLButton, false, {}, ""},
      {vk::kShift, false, {}, ""},
      {vk::kControl, false, {}, ""},
      {vk::kLShift, false, {}, ""},
      {vk::kRShift, true, {}, ""},
      {vk::kLMenu, true, {"6000/0"}, ""},
      {vk::kLControl, true, {}, ""},
      {vk::kRControl, true, {"163/0"}, ""},
      {vk::kSpace, true, {"32/0"}, "K-32"},
      {9, true, {"9/0"}, ""},
      {255, true, {"255/0"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Rig r(lib);
    r.program.writer = nullptr;
    for (Timer* t : {&r.program.form1.Timer0, &r.program.form1.Timer00}) t->SetEnabled(true);
    // Only the scanner and the queuer read key latches here.
    for (Timer* t : {&r.program.form1.Timer13, &r.program.form1.Timer14,
                     &r.program.form1.TimerM1, &r.program.form1.Timer10}) {
      t->SetEnabled(false);
    }
    if (c.key == vk::kLButton) {
      r.At(105, [&] { r.desk.UserLeftDown(); });
      r.At(175, [&] { r.desk.UserLeftUp(); });
    } else {
      r.KeyDown(c.key, 105);
      r.KeyUp(c.key, 175);
    }
    r.clock.AdvanceTo(500);
    EXPECT_EQ((r.desk.GetAsyncKeyState(c.key) & 1) == 0, c.queried);
    EXPECT_EQ(QueueOf(r.program), c.queued);
    EXPECT_EQ(KeysOf(r.desk), c.program_keys);
  }
}

TEST_F(KeyCaptureTest, AKeyReleasedWhileALimitsDialogIsOpenIsDroppedWhenItCloses) {
  StartWriting();
  p.writer = nullptr;
  p.g.BigOperatorStage = 1;
  Tap(kA, 100);
  host.AdvanceTo(400);
  EXPECT_EQ(p.form1.PendingKey, kA);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
  p.g.BigOperatorStage = 2;
  host.AdvanceTo(450);
  EXPECT_EQ(p.form1.PendingKey, 0);
  EXPECT_EQ(p.g.BigOperatorStage, 0);
  Tap(kB, 500);
  host.AdvanceTo(700);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"66/0"}));
}

TEST_F(KeyCaptureTest, CaseFlagComesFromShiftShortlyBeforeOrCapsLock) {
  struct Case {
    const char* name;
    std::int64_t shift_down, shift_up;  // -1: no Shift
    bool caps;
    const char* expected;
  } cases[] = {
      {"plain", -1, -1, false, "0"},
      {"Shift held over the key", 950, 1200, false, "1"},
      {"Shift let go 100 ms before the key's release", 900, 970, false, "1"},
      {"Shift let go 400 ms before the key's release", 500, 670, false, "0"},
      {"Caps Lock on", -1, -1, true, "1"},
      {"Caps Lock on and Shift", 950, 1200, true, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(lib);
    r.program.writer = nullptr;
    Start(r.program);
    if (c.caps) r.desk.UserTap(vk::kCapital);
    if (c.shift_down >= 0) {
      r.KeyDown(vk::kLShift, c.shift_down);
      r.KeyUp(vk::kLShift, c.shift_up);
    }
    r.KeyDown(kA, 1000);
    r.KeyUp(kA, 1070);
    r.clock.AdvanceTo(2000);
    std::vector<std::string> expected = {std::string("65/") + c.expected};
    if (c.caps) expected.insert(expected.begin(), "20/1");  // Caps Lock is a key like any other
    EXPECT_EQ(QueueOf(r.program), expected);
  }
}

TEST_F(KeyCaptureTest, ShiftedAndCapsLockLettersAreDrawnAsCapitals) {
  StartWriting();
  Down(vk::kLShift, 100);
  Tap(kA, 150);
  Up(vk::kLShift, 300);
  host.At(1000, [&] { desk.UserTap(vk::kCapital); });
  Tap(kB, 1500);
  host.AdvanceTo(3500);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/1", "20/1", "66/1"}));
  EXPECT_EQ(BoardStrokes(), Expected({50, 52}, {500, 400}));
}

TEST_F(KeyCaptureTest, OnceTheKeysAreUpTheScanReadsNoCodeWhicheverShiftWasUsed) {
  // A capital letter with either Shift, and a plain one: a second later the scans pass every
  // code by, the letter keys' among them.
  StartWriting();
  for (int shift : {vk::kLShift, vk::kRShift, 0}) {
    SCOPED_TRACE(shift);
    const std::int64_t t = host.Now();
    if (shift != 0) Down(shift, t + 100);
    Tap(kA, t + 150);
    if (shift != 0) Up(shift, t + 300);
    host.AdvanceTo(t + 1500);
    const int before = desk.async_queries[kA];
    host.AdvanceTo(t + 2500);
    EXPECT_EQ(desk.async_queries[kA], before);
  }
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/1", "65/1", "65/0"}));
}

TEST_F(KeyCaptureTest, LeftAltSwitchesTheAlphabetBothWays) {
  StartWriting();
  Tap(vk::kLMenu, 100);
  host.AdvanceTo(300);
  // From Latin only the switch is queued; the mode changes when the writer reaches it.
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"6000/0"}));
  host.AdvanceTo(500);
  EXPECT_EQ(p.form1.AlphabetMode, 0);
  EXPECT_TRUE(p.form1.Command60.Visible);
  EXPECT_FALSE(p.form1.Command61.Visible);
  // From Cyrillic the mode is Latin again at the moment of queuing.
  p.dispatcher.Run(false);
  Tap(vk::kLMenu, 600);
  host.AdvanceTo(720);
  EXPECT_EQ(QueueFrom(1), (std::vector<std::string>{"5000/0"}));
  EXPECT_EQ(p.form1.AlphabetMode, 1);
}

TEST_F(KeyCaptureTest, CtrlAndShiftTogetherQueueOneSwitchPerPress) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::int64_t>> downs, ups;
    std::vector<std::string> expected;
  } cases[] = {
      {"Ctrl held, then Shift",
       {{vk::kLControl, 100}, {vk::kLShift, 400}},
       {{vk::kLShift, 600}, {vk::kLControl, 700}},
       {"6000/0"}},
      {"Shift let go, Ctrl within the afterglow",
       {{vk::kLShift, 100}, {vk::kLControl, 300}},
       {{vk::kLShift, 200}, {vk::kLControl, 500}},
       {"6000/0"}},
      {"Shift let go, Ctrl after the afterglow",
       {{vk::kLShift, 100}, {vk::kLControl, 700}},
       {{vk::kLShift, 200}, {vk::kLControl, 900}},
       {}},
      {"Ctrl held, Shift tapped twice well apart",
       {{vk::kLControl, 100}, {vk::kLShift, 300}, {vk::kLShift, 800}},
       {{vk::kLShift, 380}, {vk::kLShift, 880}, {vk::kLControl, 1200}},
       {"6000/0", "6000/0"}},
      {"Ctrl held, Shift tapped twice within the afterglow",
       {{vk::kLControl, 100}, {vk::kLShift, 300}, {vk::kLShift, 500}},
       {{vk::kLShift, 380}, {vk::kLShift, 580}, {vk::kLControl, 1200}},
       {"6000/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(lib);
    r.program.writer = nullptr;
    for (const auto& [key, at] : c.downs) r.KeyDown(key, at);
    for (const auto& [key, at] : c.ups) r.KeyUp(key, at);
    r.clock.AdvanceTo(2000);
    EXPECT_EQ(QueueOf(r.program), c.expected);
  }
}

TEST_F(KeyCaptureTest, TheEnBgButtonReturnsToTheBoardAndQueuesTheOtherAlphabet) {
  PenAt(700, 300);
  desk.SetCursorPos(2900, 100);  // on the button
  const WindowId other = desk.AddWindow("Notes", {0, 0, 200, 200});
  ASSERT_EQ(desk.ForegroundWindow(), other);
  p.form1.Command61.Click();
  EXPECT_EQ(desk.ForegroundWindow(), board.id);
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{700, 300}));
  EXPECT_EQ(p.g.PaletteCode, BoardClickCode);
  EXPECT_TRUE(p.form1.Timer6.Enabled());
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"6000/0"}));
  p.form1.Command60.Click();
  EXPECT_EQ(QueueFrom(1), (std::vector<std::string>{"5000/0"}));
}

TEST_F(KeyCaptureTest, AnArrowKeyAbortsTheGlyphAndDropsTheItemsWaiting) {
  StartWriting();
  Type({kA, kB, 67}, 100, 60, 40);
  host.AdvanceTo(390);
  ASSERT_EQ(p.form1.Queue.List1().ListCount(), 3);  // a is being drawn, b and c wait
  ASSERT_EQ(p.form1.Queue.List1().ListIndex(), 0);
  Tap(vk::kRight, 400, 15);
  host.AdvanceTo(2000);
  ASSERT_EQ(board.strokes.size(), 1u);
  const std::vector<ScreenPoint> whole_a = Expected({49}, {500, 400})[0];
  EXPECT_LT(board.strokes[0].points.size(), whole_a.size());
  EXPECT_FALSE(desk.IsDown(vk::kLButton));
  const ScreenPoint stopped = board.strokes[0].points.back();
  const int step = stopped.x % 2 == 0 ? 2 : 3;
  EXPECT_EQ(desk.Cursor(), (ScreenPoint{stopped.x + step, stopped.y}));
  EXPECT_EQ(p.form1.LastEndX, stopped.x + step);
  EXPECT_EQ(p.form1.Queue.QueueCount(), 2);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 2);
  EXPECT_EQ(History(), (std::vector<std::string>{"65@500,400"}));
  // The next key typed is written next, from where the arrow left the pen.
  Tap(kB, 2100);
  host.AdvanceTo(3000);
  EXPECT_EQ(BoardStrokes().back(), Expected({51}, {stopped.x + step, stopped.y})[0]);
}

TEST_F(KeyCaptureTest, AHeldArrowStepsTwoPixelsThenTenAfterSevenAcceleratorTicks) {
  StartWriting();
  PenAt(500, 400);
  Down(vk::kDown, 1000);
  Up(vk::kDown, 2000);
  std::vector<int> ys;
  for (std::int64_t t = 1000; t <= 1500; t += 20) {
    host.AdvanceTo(t);
    ys.push_back(desk.Cursor().y);
  }
  // A step at every scan: 2 pixels while the step is 2.5, from the 7th accelerator tick
  // (350 ms into the hold) on 10 pixels.
  std::vector<int> steps;
  for (std::size_t i = 1; i < ys.size(); ++i) steps.push_back(ys[i] - ys[i - 1]);
  std::vector<int> expected(steps.size(), 2);
  for (std::size_t i = 17; i < expected.size(); ++i) expected[i] = 10;
  EXPECT_EQ(steps, expected);
  host.AdvanceTo(2200);
  EXPECT_FALSE(p.form1.Timer16.Enabled());
  EXPECT_EQ(p.form1.ArrowStep, 5);
  EXPECT_EQ(p.form1.ArrowRepeat, 0);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
  EXPECT_EQ(p.g.History.HistIndex(), 0);
}

TEST_F(KeyCaptureTest, BackspaceTakesSymbolsOffTheBoardAndTheHistory) {
  StartWriting();
  Type({kX, kA, vk::kSpace}, 100, 400);
  host.AdvanceTo(2000);
  ASSERT_EQ(board.strokes.size(), 3u);  // x in two strokes, a in one
  ASSERT_EQ(p.g.History.HistIndex(), 3);
  const ScreenPoint after_a = PlayGlyph(lib.At(49), PlayGlyph(lib.At(43), {500, 400}).end).end;
  ASSERT_EQ(desk.Cursor(), (ScreenPoint{after_a.x + 20, after_a.y}));
  struct Step {
    const char* what;
    const char* keys;
    std::size_t strokes_left;
    int records_left;
    ScreenPoint pen;
  } steps[] = {
      {"Back over Space: no keys, the pen back", "", 3, 2, after_a},
      {"Back over a: one Ctrl+Z", "K+162 K+90 K-90 K-162", 2, 1,
       PlayGlyph(lib.At(43), {500, 400}).end},
      {"Back over x: two Ctrl+Z", "K+162 K+90 K-90 K-162 K+162 K+90 K-90 K-162", 0, 0,
       {500, 400}},
  };
  std::int64_t t = 2000;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    desk.ClearLog();
    Tap(kBackspace, t);
    t += 1500;
    host.AdvanceTo(t);
    EXPECT_EQ(ProgramKeys(), s.keys);
    EXPECT_EQ(board.strokes.size(), s.strokes_left);
    EXPECT_EQ(p.g.History.HistIndex(), s.records_left);
    EXPECT_EQ((ScreenPoint{p.g.CurX, p.g.CurY}), s.pen);
    EXPECT_EQ(desk.Cursor(), s.pen);
  }
  // Our own Ctrl+Z never reaches the queue.
  EXPECT_EQ(QueueFrom(3), (std::vector<std::string>{"8/0", "8/0", "8/0"}));
  EXPECT_EQ(board.strokes.size(), 0u);
}

// The user's own Ctrl+Z on the board, as people press it: Left Ctrl down, Z tapped about 80 ms
// later, Ctrl held about 300 ms. The board takes one stroke away itself; the program must follow
// with item 1008 and never draw the Z as a letter.
TEST_F(KeyCaptureTest, TheUsersCtrlZBecomesItem1008AndIsNeverDrawn) {
  struct Case {
    int last_key;
    int last_table;
    const char* program_keys;  // what the program sends after the user's Ctrl+Z
    std::vector<std::string> queue_tail;
  } cases[] = {
      {kB, 51, "", {"1008/0"}},
      // A two-stroke glyph needs our second Ctrl+Z; its keys never reach the queue.
      {kX, 43, "K+162 K+90 K-90 K-162", {"1008/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_key);
    Rig r(lib);
    r.desk.SetCursorPos(500, 400);
    Start(r.program);
    r.At(100, [&] { r.desk.UserTap(kA); });
    r.At(400, [&, c] { r.desk.UserTap(c.last_key); });
    r.clock.AdvanceTo(2000);
    ASSERT_EQ(r.program.g.History.HistIndex(), 2);
    r.desk.ClearLog();
    r.KeyDown(vk::kLControl, 2000);
    r.KeyDown(vk::kZ, 2080);
    r.KeyUp(vk::kZ, 2150);
    r.KeyUp(vk::kLControl, 2300);
    r.clock.AdvanceTo(6000);
    EXPECT_EQ(QueueOf(r.program, 2), c.queue_tail);
    EXPECT_EQ(StrokesOf(r.board), Expected({49}, {500, 400}));
    EXPECT_EQ(r.program.g.History.HistIndex(), 1);
    EXPECT_EQ(KeysOf(r.desk), c.program_keys);
  }
}

// The board clicker sends Left Ctrl + Left Shift and Left Alt + Left Shift after its click. Those
// keys are ours: they must neither switch the alphabet nor pause the key scanner.
TEST_F(KeyCaptureTest, TheBoardClickersHotKeysAreNotTakenForTheUsersKeys) {
  StartWriting();
  PenAt(700, 300);
  // Clear memory returns to the board: the palette confirmer finds the cursor on the pen at its
  // first tick, 500 ms later, and the board clicker clicks there 300 ms after that.
  host.At(1000, [&] { p.form1.Command14.Click(); });
  host.AdvanceTo(1799);
  EXPECT_EQ(ProgramKeys(), "");
  host.AdvanceTo(1800);
  EXPECT_EQ(ProgramKeys(), "K+162 K+160 K-160 K-162 K+164 K+160 K-160 K-164");
  Tap(kA, 1900);
  host.AdvanceTo(2020);
  // Typed 100 ms after the click, the key is queued at its release: the scan did not pause.
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/0"}));
  host.AdvanceTo(4000);
  EXPECT_EQ(QueueFrom(), (std::vector<std::string>{"65/0"}));
  EXPECT_EQ(p.form1.AlphabetMode, 1);
  // The click at the pen left a dot; then the a was written from there.
  ASSERT_EQ(board.strokes.size(), 2u);
  EXPECT_EQ(board.strokes[0].points, (std::vector<ScreenPoint>{{700, 300}}));
  EXPECT_EQ(BoardStrokes().back(), Expected({49}, {700, 300})[0]);
}

TEST_F(KeyCaptureTest, AFullMemoryIsToldOnTheMainWindowUntilClearMemoryFreesIt) {
  StartWriting();
  p.g.History.SetHistIndex(kHistoryLast);  // one entry left
  EXPECT_FALSE(p.form1.LabelMemoryFull.Visible);
  Type({kA, kB, 13}, 100);
  host.AdvanceTo(3000);
  // The a takes the last entry; the b and the new line are taken from the queue and not carried
  // out, and the main window says why.
  EXPECT_EQ(BoardStrokes(), Expected({49}, {500, 400}));
  EXPECT_EQ(p.g.History.HistIndex(), kHistoryLast + 1);
  EXPECT_EQ(p.form1.Queue.List1().ListIndex(), 2);
  EXPECT_TRUE(p.form1.LabelMemoryFull.Visible);
  EXPECT_EQ(p.form1.LabelMemoryFull.Caption, "The memory is full. \"Clear memory\" frees it.");
  // "Clear memory" frees it: the message goes and the next symbol is written and recorded.
  p.form1.Command14.Click();
  EXPECT_FALSE(p.form1.LabelMemoryFull.Visible);
  Type({kB}, 3500);
  host.AdvanceTo(5000);
  EXPECT_EQ(p.g.History.HistIndex(), 1);
  EXPECT_EQ(p.g.History.Record(0).key, "66");
  EXPECT_FALSE(p.form1.LabelMemoryFull.Visible);
}

}  // namespace
}  // namespace zembrin
