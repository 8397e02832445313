// Left Ctrl and Ctrl+Z at real key timings: a held Ctrl never cuts a glyph short, and the user's
// Ctrl+Z is an undo however quickly it is tapped, while the program's own Ctrl+Z is never taken
// for the user's keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture_fixture.h"

namespace zembrin {
namespace {

constexpr int kA = 65, kB = 66, kX = 88;
constexpr int kBackspace = vk::kBack;

using CtrlKeysTest = CaptureTest;

// What a script of queued items and user keys leaves behind.
struct Outcome {
  std::vector<std::string> queue;
  std::vector<std::string> history;
  std::vector<std::vector<ScreenPoint>> strokes;
  ScreenPoint line_start;
};

// Runs `script` on a fresh started program with the pen at (500, 400) until `until`.
Outcome RunScript(const GlyphLibrary& lib, const std::function<void(Rig&)>& script,
                  std::int64_t until) {
  Rig r(lib);
  r.desk.SetCursorPos(500, 400);
  r.program.g.CurX = 500;
  r.program.g.CurY = 400;
  r.program.form1.LineStartX = 500;
  r.program.form1.LineStartY = 400;
  Start(r.program);
  script(r);
  r.clock.AdvanceTo(until);
  Outcome out;
  out.queue = QueueOf(r.program);
  for (int i = 0; i < r.program.g.History.HistIndex(); ++i) {
    const HistoryRecord& record = r.program.g.History.Record(i);
    out.history.push_back(record.key + "@" + std::to_string(record.x) + "," +
                          std::to_string(record.y));
  }
  out.strokes = StrokesOf(r.board);
  out.line_start = {static_cast<int>(r.program.form1.LineStartX),
                    static_cast<int>(r.program.form1.LineStartY)};
  return out;
}

void QueueItem(Rig& r, std::int64_t at, const std::string& code) {
  r.At(at, [&r, code] { r.program.form1.Queue.Append(code, "0"); });
}

void TapKey(Rig& r, int vk, std::int64_t at, std::int64_t hold = 70) {
  r.KeyDown(vk, at);
  r.KeyUp(vk, at + hold);
}

// Left Ctrl held while glyphs are being drawn: every glyph is drawn whole, recorded once, and no
// stroke of the players is taken for a hand stroke or a double click. The outcome is the same as
// without Ctrl.
TEST_F(CtrlKeysTest, HeldLeftCtrlNeverEndsAGlyphInProgress) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> writing;  // what is written, without Ctrl
    std::int64_t ctrl_down, ctrl_up;
    std::int64_t until;
  } cases[] = {
      {"2 queued, Ctrl held, 1 queued while it is held",
       [](Rig& r) {
         QueueItem(r, 0, "50");
         QueueItem(r, 1100, "49");
       },
       1000, 2000, 3000},
      {"four digits typed, Ctrl held over their drawing",
       [](Rig& r) {
         TapKey(r, 49, 100);
         TapKey(r, 50, 250);
         TapKey(r, 51, 400);
         TapKey(r, 52, 550);
       },
       700, 3700, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome plain = RunScript(lib, c.writing, c.until);
    const Outcome held = RunScript(
        lib,
        [&](Rig& r) {
          c.writing(r);
          r.KeyDown(vk::kLControl, c.ctrl_down);
          r.KeyUp(vk::kLControl, c.ctrl_up);
        },
        c.until);
    ASSERT_FALSE(plain.strokes.empty());
    EXPECT_EQ(held.queue, plain.queue);
    EXPECT_EQ(held.history, plain.history);
    EXPECT_EQ(held.strokes, plain.strokes);
    EXPECT_EQ(held.line_start, (ScreenPoint{500, 400}));
  }
}

// The first scenario on to its end: two Backs after the held Ctrl take both digits off the board
// and out of the history, one Ctrl+Z each.
TEST_F(CtrlKeysTest, BackAfterAHeldLeftCtrlRemovesEachDigitWithItsRecord) {
  Rig r(lib);
  r.desk.SetCursorPos(500, 400);
  r.program.g.CurX = 500;
  r.program.g.CurY = 400;
  Start(r.program);
  QueueItem(r, 0, "50");
  r.KeyDown(vk::kLControl, 1000);
  QueueItem(r, 1100, "49");
  r.KeyUp(vk::kLControl, 2000);
  r.clock.AdvanceTo(3000);
  ASSERT_EQ(r.program.g.History.HistIndex(), 2);
  ASSERT_EQ(r.program.g.History.Record(0).key, "50");
  ASSERT_EQ(r.program.g.History.Record(1).key, "49");
  const std::size_t strokes = r.board.strokes.size();
  struct Step {
    int records_left;
    std::size_t strokes_left;
  } steps[] = {{1, strokes - 1}, {0, 0}};
  std::int64_t t = 3000;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.records_left);
    r.desk.ClearLog();
    QueueItem(r, t, "8");
    t += 1500;
    r.clock.AdvanceTo(t);
    EXPECT_EQ(KeysOf(r.desk), "K+162 K+90 K-90 K-162");
    EXPECT_EQ(r.program.g.History.HistIndex(), s.records_left);
    EXPECT_EQ(r.board.strokes.size(), s.strokes_left);
  }
}

// A Left Ctrl press runs the finisher once, not at every scan while it is held.
TEST_F(CtrlKeysTest, LeftCtrlRunsTheFinisherOncePerPress) {
  StartWriting();
  int finisher_runs = 0;
  auto finisher = p.form1.Timer4.OnTick;
  p.form1.Timer4.OnTick = [&] {
    ++finisher_runs;
    finisher();
  };
  Down(vk::kLControl, 100);
  Up(vk::kLControl, 1100);
  host.AdvanceTo(1500);
  EXPECT_EQ(finisher_runs, 1);
  // Tapped between two scans: still one run.
  Tap(vk::kLControl, 1503, 5);
  host.AdvanceTo(2000);
  EXPECT_EQ(finisher_runs, 2);
  EXPECT_EQ(p.form1.Queue.List1().ListCount(), 0);
}

// The user's Ctrl+Z: the board takes the stroke away itself, the program follows with item 1008
// and never draws a z, however short the press; a two-stroke glyph needs our second Ctrl+Z, whose
// keys are never taken for the user's.
TEST_F(CtrlKeysTest, TheUsersCtrlZIsAnUndoHoweverShort) {
  struct Timing {
    const char* what;
    std::int64_t ctrl_down, z_down, z_up, ctrl_up;
  } timings[] = {
      {"held as people press it", 2000, 2080, 2150, 2300},
      {"tapped within one scan interval", 2003, 2005, 2008, 2010},
      {"Z let go after Ctrl, both within one scan interval", 2003, 2005, 2012, 2010},
  };
  struct Glyph {
    int key;
    const char* program_keys;  // what the program sends after the user's Ctrl+Z
  } glyphs[] = {{kB, ""}, {kX, "K+162 K+90 K-90 K-162"}};
  for (const Timing& t : timings) {
    for (const Glyph& g : glyphs) {
      SCOPED_TRACE(std::string(t.what) + ", key " + std::to_string(g.key));
      Rig r(lib);
      r.desk.SetCursorPos(500, 400);
      Start(r.program);
      TapKey(r, kA, 100);
      TapKey(r, g.key, 400);
      r.clock.AdvanceTo(2000);
      ASSERT_EQ(r.program.g.History.HistIndex(), 2);
      r.desk.ClearLog();
      r.KeyDown(vk::kLControl, t.ctrl_down);
      r.KeyDown(vk::kZ, t.z_down);
      r.KeyUp(vk::kZ, t.z_up);
      r.KeyUp(vk::kLControl, t.ctrl_up);
      r.clock.AdvanceTo(6000);
      EXPECT_EQ(QueueOf(r.program, 2), (std::vector<std::string>{"1008/0"}));
      EXPECT_EQ(StrokesOf(r.board), PlayedStrokes(lib, {49}, {500, 400}));
      EXPECT_EQ(r.program.g.History.HistIndex(), 1);
      EXPECT_EQ(KeysOf(r.desk), g.program_keys);
      // A z typed later is a z again, and is written.
      TapKey(r, vk::kZ, 6000);
      r.clock.AdvanceTo(7000);
      EXPECT_EQ(QueueOf(r.program, 3), (std::vector<std::string>{"90/0"}));
      ASSERT_EQ(r.program.g.History.HistIndex(), 2);
      EXPECT_EQ(r.program.g.History.Record(1).key, "90");
    }
  }
}

// A z typed right after Backspace is written: Back's own Ctrl+Z never reaches the queue, so
// nothing after Back is taken for its Z.
TEST_F(CtrlKeysTest, AZTypedRightAfterBackspaceIsWritten) {
  Rig r(lib);
  r.desk.SetCursorPos(500, 400);
  Start(r.program);
  TapKey(r, kA, 100);
  TapKey(r, kBackspace, 1000);
  TapKey(r, vk::kZ, 1500);
  r.clock.AdvanceTo(3000);
  EXPECT_EQ(QueueOf(r.program), (std::vector<std::string>{"65/0", "8/0", "90/0"}));
  ASSERT_EQ(r.program.g.History.HistIndex(), 1);
  EXPECT_EQ(r.program.g.History.Record(0).key, "90");
  EXPECT_FALSE(r.board.strokes.empty());
}

// Back sends Ctrl+Z of its own: neither its Ctrl nor its Z reaches the queue or the finisher.
TEST_F(CtrlKeysTest, TheProgramsOwnCtrlZIsNeverTakenForTheUsersKeys) {
  StartWriting();
  Type({kX, kA}, 100, 400);
  host.AdvanceTo(2000);
  ASSERT_EQ(p.g.History.HistIndex(), 2);
  Tap(kBackspace, 2000);
  Tap(kBackspace, 3500);
  host.AdvanceTo(5000);
  EXPECT_EQ(p.g.History.HistIndex(), 0);
  EXPECT_EQ(board.strokes.size(), 0u);
  EXPECT_EQ(QueueFrom(2), (std::vector<std::string>{"8/0", "8/0"}));
  EXPECT_EQ(p.form1.CtrlHeld, 0);
}

// The user's Ctrl+Z again and again, as people press it (Ctrl held about 160 ms), each after a
// pause: every one takes the whole last symbol off the board and out of the history and draws
// nothing, over one-stroke glyphs and both kinds of two-stroke glyph. Our own second Ctrl+Z
// never reaches the key scanner, so it must leave nothing behind that changes how the user's
// next Z is read.
TEST_F(CtrlKeysTest, EveryCtrlZOfTheUserUndoesTheWholeLastSymbol) {
  struct Timing {
    const char* what;
    std::int64_t z_down, z_up, ctrl_up;  // after Ctrl went down
  } timings[] = {
      {"Z inside Ctrl", 60, 130, 160},
      {"Z let go just after Ctrl", 60, 180, 160},
      {"Z let go just before Ctrl", 100, 200, 210},
  };
  // x, 1 and k: a ten-step two-stroke glyph, a one-stroke glyph and a twenty-step one.
  struct Symbol {
    int key;
    int table;
  } symbols[] = {{kX, 43}, {49, 13}, {75, 87}};
  constexpr int kRounds = 4;
  // Each round starts 4.67 s after the one before, so that the rounds meet the timers at
  // different phases: Ctrl+Z 1.5 s after the symbol, then a pause of 3 s.
  constexpr std::int64_t kRound = 4670;
  for (const Timing& t : timings) {
    for (const Symbol& s : symbols) {
      for (const bool typed_first : {false, true}) {
        SCOPED_TRACE(std::string(t.what) + ", key " + std::to_string(s.key) +
                     (typed_first ? ", all typed first" : ", typed each round"));
        Rig r(lib);
        r.desk.SetCursorPos(500, 400);
        Start(r.program);
        std::int64_t at = 100;
        if (typed_first) {
          for (int i = 0; i < kRounds; ++i) TapKey(r, s.key, at + 300 * i);
          at += 300 * kRounds;
        }
        const auto written = [&](int count) {
          return PlayedStrokes(lib, std::vector<int>(static_cast<std::size_t>(count), s.table),
                               {500, 400});
        };
        for (int round = 1; round <= kRounds; ++round) {
          SCOPED_TRACE("round " + std::to_string(round));
          if (!typed_first) TapKey(r, s.key, at);
          const std::int64_t ctrl = at + 1500;
          r.KeyDown(vk::kLControl, ctrl);
          r.KeyDown(vk::kZ, ctrl + t.z_down);
          r.KeyUp(vk::kZ, ctrl + t.z_up);
          r.KeyUp(vk::kLControl, ctrl + t.ctrl_up);
          at += kRound;
          r.clock.AdvanceTo(at);
          const int left = typed_first ? kRounds - round : 0;
          EXPECT_EQ(StrokesOf(r.board), written(left));
          EXPECT_EQ(r.program.g.History.HistIndex(), left);
        }
        // Nothing but the symbols and the user's undos was queued: no Z of its own.
        const std::vector<std::string> queue = QueueOf(r.program);
        EXPECT_EQ(std::count(queue.begin(), queue.end(), std::to_string(s.key) + "/0"), kRounds);
        EXPECT_EQ(std::count(queue.begin(), queue.end(), "1008/0"), kRounds);
        EXPECT_EQ(std::count(queue.begin(), queue.end(), "90/0"), 0);
        EXPECT_EQ(queue.size(), 2u * kRounds);
      }
    }
  }
}

// The user's Ctrl+Z after records that drew nothing (a pen command, an alphabet switch): the board
// takes away the last stroke it holds, which belongs to the last symbol drawn, so that symbol
// leaves the history too, with the records after it, and a two-stroke symbol gets the second
// Ctrl+Z it still needs. Board and history then hold the same symbols, and the next Backspace
// takes exactly the symbol before off both.
TEST_F(CtrlKeysTest, TheUsersCtrlZAfterRecordsThatDrewNothingTakesTheLastSymbolDrawn) {
  constexpr int kThree = 51, kOne = 49;
  constexpr int kThreeTable = 21, kOneTable = 13, kXTable = 43;
  struct Nothing {
    const char* what;
    std::vector<int> keys;
  } nothings[] = {
      {"Enter", {vk::kReturn}},
      {"Space", {vk::kSpace}},
      {"the exponent toggle", {vk::kEscape}},
      {"the alphabet switch", {vk::kLMenu}},
      {"Enter, then the alphabet switch", {vk::kReturn, vk::kLMenu}},
  };
  struct Symbols {
    const char* what;
    int middle, last;  // after a 3
    int middle_table;
    const char* program_keys;  // what the program sends after the user's Ctrl+Z
  } symbols[] = {
      {"3 x 1: the last one stroke", kX, kOne, kXTable, ""},
      {"3 1 x: the last two strokes", kOne, kX, kOneTable, "K+162 K+90 K-90 K-162"},
  };
  for (const Symbols& sy : symbols) {
    for (const Nothing& n : nothings) {
      SCOPED_TRACE(std::string(sy.what) + ", then " + n.what);
      Rig r(lib);
      r.desk.SetCursorPos(500, 400);
      Start(r.program);
      std::int64_t at = 100;
      for (int key : {kThree, sy.middle, sy.last}) {
        TapKey(r, key, at);
        at += 400;
      }
      for (int key : n.keys) {
        TapKey(r, key, at);
        at += 400;
      }
      r.clock.AdvanceTo(at + 500);
      ASSERT_EQ(r.program.g.History.HistIndex(), 3 + static_cast<int>(n.keys.size()));
      r.desk.ClearLog();
      const std::int64_t ctrl = at + 500;
      r.KeyDown(vk::kLControl, ctrl);
      r.KeyDown(vk::kZ, ctrl + 60);
      r.KeyUp(vk::kZ, ctrl + 130);
      r.KeyUp(vk::kLControl, ctrl + 160);
      r.clock.AdvanceTo(ctrl + 2500);
      EXPECT_EQ(KeysOf(r.desk), sy.program_keys);
      const std::vector<std::string> history = {std::to_string(kThree), std::to_string(sy.middle)};
      std::vector<std::string> keys;
      for (int i = 0; i < r.program.g.History.HistIndex(); ++i) {
        keys.push_back(r.program.g.History.Record(i).key);
      }
      EXPECT_EQ(keys, history);
      EXPECT_EQ(StrokesOf(r.board), PlayedStrokes(lib, {kThreeTable, sy.middle_table}, {500, 400}));
      // The pen stands where the symbol taken away began, on the line.
      const ScreenPoint middle_end =
          PlayGlyph(lib.At(sy.middle_table), PlayGlyph(lib.At(kThreeTable), {500, 400}).end).end;
      EXPECT_EQ((ScreenPoint{r.program.g.CurX, r.program.g.CurY}), middle_end);

      TapKey(r, kBackspace, ctrl + 2500);
      r.clock.AdvanceTo(ctrl + 4500);
      EXPECT_EQ(r.program.g.History.HistIndex(), 1);
      EXPECT_EQ(StrokesOf(r.board), PlayedStrokes(lib, {kThreeTable}, {500, 400}));
    }
  }
}

}  // namespace
}  // namespace zembrin
