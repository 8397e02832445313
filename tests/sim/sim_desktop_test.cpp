/*
 * Drives a simulated desktop through the same calls that a program and a user would make, and
 * checks the cursor, key queries, event log, window list and strokes that result. Program calls
 * and the User... calls act on one shared cursor, key model and window stack, but the log keeps
 * their sources apart and the asynchronous key state reports the user's presses only. Time comes
 * from a virtual clock that the tests advance themselves, so logged times and pointer holds are
 * exact. Most tests run a table of cases with a new clock and desktop per case, because latches,
 * toggles and strokes would otherwise leak into the next one.
 */
#include "sim/sim_desktop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/toolkit/virtual_timer_host.h"

namespace zembrin {

// Readable points in failure messages.
static void PrintTo(const ScreenPoint& p, std::ostream* os) {
  *os << '(' << p.x << ',' << p.y << ')';
}

namespace {

using Points = std::vector<ScreenPoint>;

// Going through the unsigned 16-bit type avoids sign extension: a state of -32768 becomes 0x8000,
// while widened directly to int it would be 0xFFFF8000 and compare unequal to the constants used
// here.
std::uint16_t Bits(std::int16_t state) { return static_cast<std::uint16_t>(state); }

// The asynchronous state of a key as its two meaningful bits: 0x8000 down now, 1 pressed since the
// previous query.
std::uint16_t Async(SimDesktop& desktop, int vk) {
  // The query clears the pressed-since bit, so calling this twice in a row can give two answers:
  // 0x8001 and then 0x8000 for a key the user has just pressed and still holds.
  return static_cast<std::uint16_t>(Bits(desktop.GetAsyncKeyState(vk)) & 0x8001);
}

// Unwraps the strokes into plain vectors of points, which gtest can compare and print as a whole;
// Stroke itself declares no comparison.
std::vector<Points> StrokesOf(const RecordingBoard& board) {
  std::vector<Points> strokes;
  for (const Stroke& s : board.strokes) strokes.push_back(s.points);
  return strokes;
}

// The clock must stay declared before the desktop: the desktop keeps a reference to it, and
// members are built in declaration order and destroyed in reverse.
class SimDesktopTest : public ::testing::Test {
 protected:
  VirtualTimerHost host;
  SimDesktop desktop{host};
};

// --- Cursor ---

TEST(SimDesktop, TheCursorStaysOnTheScreen) {
  // The right and bottom edges are exclusive, so the last reachable pixel is origin + size - 1: 0
  // + 1920 - 1 = 1919, and on the screen left of the origin -1280 + 1280 - 1 = -1 across and 100 +
  // 1024 - 1 = 1123 down. Each axis is limited by itself: (5000, 500) ends at (1919, 500).
  struct Case {
    ScreenRect screen;
    ScreenPoint asked;
    ScreenPoint expected;
  } cases[] = {
      {{0, 0, 1920, 1080}, {100, 200}, {100, 200}},
      {{0, 0, 1920, 1080}, {-5, -1}, {0, 0}},
      {{0, 0, 1920, 1080}, {1920, 1080}, {1919, 1079}},
      {{0, 0, 1920, 1080}, {5000, 500}, {1919, 500}},
      {{0, 0, 1920, 1080}, {500, -300}, {500, 0}},
      {{-1280, 100, 1280, 1024}, {0, 0}, {-1, 100}},
      {{-1280, 100, 1280, 1024}, {-2000, 2000}, {-1280, 1123}},
      {{-1280, 100, 1280, 1024}, {-1280, 100}, {-1280, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.asked.x << "," << c.asked.y);
    VirtualTimerHost host;
    SimDesktop desktop(host, c.screen);
    for (bool by_user : {false, true}) {
      // Starting again from a neutral place keeps the second pass honest: without it the cursor
      // would already stand at the expected point, and a user move that did nothing would pass.
      desktop.SetCursorPos(7, 7);
      if (by_user) {
        desktop.UserMove(c.asked.x, c.asked.y);
      } else {
        desktop.SetCursorPos(c.asked.x, c.asked.y);
      }
      ScreenPoint p;
      ASSERT_TRUE(desktop.GetCursorPos(p));
      EXPECT_EQ(p, c.expected);
      // The log must hold the place the cursor reached, not the one asked for: a request for (-5,
      // -1) is logged as (0, 0).
      EXPECT_EQ(desktop.Log().back().x, c.expected.x);
      EXPECT_EQ(desktop.Log().back().y, c.expected.y);
    }
  }
}

TEST_F(SimDesktopTest, AFailedCursorQueryLeavesThePointAlone) {
  desktop.SetCursorPos(40, 50);
  // A point outside the default screen, which the cursor can never report, so a failed query that
  // wrote to its argument would show.
  ScreenPoint p{-3, -4};
  desktop.FailCursorQueries(true);
  EXPECT_FALSE(desktop.GetCursorPos(p));
  EXPECT_EQ(p, (ScreenPoint{-3, -4}));
  desktop.SetCursorPos(60, 70);  // the cursor still moves
  EXPECT_FALSE(desktop.GetCursorPos(p));
  EXPECT_EQ(p, (ScreenPoint{-3, -4}));

  desktop.FailCursorQueries(false);
  EXPECT_TRUE(desktop.GetCursorPos(p));
  EXPECT_EQ(p, (ScreenPoint{60, 70}));
}

// --- Keys ---

TEST(SimDesktop, AsyncStateShowsDownNowAndPressedSinceTheLastQuery) {
  // One action followed by two queries. The first reads the latch and clears it, the second shows
  // what is left: 0x8001 then 0x8000 for a key newly held, 1 then 0 for a tap, 0 twice for no user
  // press.
  struct Step {
    std::function<void(SimDesktop&)> act;
    std::uint16_t first_query;
    std::uint16_t second_query;
  };
  // The steps of a case run in order on one desktop, so a later step starts from the keys and
  // latches the earlier ones left behind.
  struct Case {
    const char* what;
    int vk;
    std::vector<Step> steps;
  } cases[] = {
      {"untouched", 65, {{[](SimDesktop&) {}, 0, 0}}},
      {"tapped before the query", 65, {{[](SimDesktop& d) { d.UserTap(65); }, 1, 0}}},
      {"held",
       65,
       {{[](SimDesktop& d) { d.UserKeyDown(65); }, 0x8001, 0x8000},
        {[](SimDesktop& d) { d.UserKeyUp(65); }, 0, 0}}},
      {"tapped twice",
       65,
       {{[](SimDesktop& d) {
           // The latch is a single bit and not a counter, so two taps before a query still read as
           // 1.
           d.UserTap(65);
           d.UserTap(65);
         },
         1, 0}}},
      {"held, queried, released and pressed again",
       65,
       {{[](SimDesktop& d) { d.UserKeyDown(65); }, 0x8001, 0x8000},
        {[](SimDesktop& d) {
           // The key is down at both ends, as it was at the last query; only the low bit tells
           // that it was pressed anew in between.
           d.UserKeyUp(65);
           d.UserKeyDown(65);
         },
         0x8001, 0x8000}}},
      // The program's own keys never show: no latch, never down.
      {"synthetic tap",
       90,
       {{[](SimDesktop& d) {
           d.KeyDown(90);
           d.KeyUp(90);
         },
         0, 0}}},
      {"synthetic hold",
       90,
       {{[](SimDesktop& d) { d.KeyDown(90); }, 0, 0}, {[](SimDesktop& d) { d.KeyUp(90); }, 0, 0}}},
      // A key that is down makes no new press until it is up again.
      {"the user presses a key the program holds",
       90,
       {{[](SimDesktop& d) { d.KeyDown(90); }, 0, 0},
        {[](SimDesktop& d) { d.UserKeyDown(90); }, 0, 0},
        {[](SimDesktop& d) { d.KeyUp(90); }, 0, 0},
        {[](SimDesktop& d) { d.UserKeyDown(90); }, 0x8001, 0x8000}}},
      {"a held key repeating",
       65,
       {{[](SimDesktop& d) { d.UserKeyDown(65); }, 0x8001, 0x8000},
        {[](SimDesktop& d) { d.UserKeyDown(65); }, 0x8000, 0x8000}}},
      {"the program releases a key the user holds",
       32,
       {{[](SimDesktop& d) { d.UserKeyDown(32); }, 0x8001, 0x8000},
        {[](SimDesktop& d) { d.KeyUp(32); }, 0, 0}}},
      {"the program presses a key the user holds",
       65,
       {{[](SimDesktop& d) { d.UserKeyDown(65); }, 0x8001, 0x8000},
        {[](SimDesktop& d) { d.KeyDown(65); }, 0x8000, 0x8000}}},
      {"another key",
       66,
       {{[](SimDesktop& d) {
           // Neither a user's tap of 65 nor a program's press of 67 may touch the state of 66.
           d.UserTap(65);
           d.KeyDown(67);
         },
         0, 0}}},
      {"left button, user",
       1,
       {{[](SimDesktop& d) { d.UserLeftDown(); }, 0x8001, 0x8000},
        {[](SimDesktop& d) { d.UserLeftUp(); }, 0, 0},
        {[](SimDesktop& d) {
           d.UserLeftDown();
           d.UserLeftUp();
         },
         1, 0}}},
      {"left button, program",
       1,
       {{[](SimDesktop& d) { d.LeftButtonDown(); }, 0, 0},
        {[](SimDesktop& d) { d.LeftButtonUp(); }, 0, 0}}},
      {"right button",
       2,
       {{[](SimDesktop& d) { d.UserRightDown(); }, 0x8001, 0x8000},
        {[](SimDesktop& d) { d.UserRightUp(); }, 0, 0}}},
      {"left button is not the right one", 2, {{[](SimDesktop& d) { d.UserLeftDown(); }, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost h;
    SimDesktop d(h);
    int n = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(++n);
      s.act(d);
      EXPECT_EQ(Async(d, c.vk), s.first_query);
      EXPECT_EQ(Async(d, c.vk), s.second_query);
    }
  }
}

// A generic code such as vk::kShift has a latch of its own beside those of its two sides. Pressing
// one side sets both, and querying one leaves the other set.
TEST(SimDesktop, GenericModifiersAnswerForEitherSide) {
  struct Case {
    int generic;
    int left;
    int right;
  } cases[] = {{vk::kShift, vk::kLShift, vk::kRShift},
               {vk::kControl, vk::kLControl, vk::kRControl},
               {vk::kMenu, vk::kLMenu, vk::kRMenu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generic);
    for (int side : {c.left, c.right}) {
      VirtualTimerHost h;
      SimDesktop d(h);
      d.UserKeyDown(side);
      EXPECT_EQ(Async(d, c.generic), 0x8001);
      EXPECT_EQ(Async(d, c.generic), 0x8000);
      EXPECT_EQ(Async(d, side), 0x8001);  // its own latch is separate
      // In this state the down bit is 0x80, not 0x8000 as in the asynchronous one.
      EXPECT_EQ(d.GetKeyState(c.generic) & 0x80, 0x80);
      EXPECT_TRUE(d.IsDown(c.generic));
      d.UserKeyUp(side);
      EXPECT_EQ(Async(d, c.generic), 0);
      EXPECT_EQ(d.GetKeyState(c.generic) & 0x80, 0);
      EXPECT_FALSE(d.IsDown(c.generic));

      // The earlier queries used up the generic latch, so the 1 that follows can only come from
      // this tap.
      d.UserTap(side);  // a tap before the query
      EXPECT_EQ(Async(d, c.generic), 1);
    }

    // Both sides down: the generic key stays down until both are up.
    VirtualTimerHost h;
    SimDesktop d(h);
    // With the left side released the right one still holds the generic key down. The results are
    // masked to 0x8000 because the presses also set the latch, which is not the point here.
    d.UserKeyDown(c.left);
    d.UserKeyDown(c.right);
    d.UserKeyUp(c.left);
    EXPECT_EQ(Async(d, c.generic) & 0x8000, 0x8000);
    d.UserKeyUp(c.right);
    EXPECT_EQ(Async(d, c.generic) & 0x8000, 0);
  }
}

// The two views of the keys differ on purpose: IsDown tells what a receiving window would see and
// includes the program's press, while the asynchronous query leaves it out. The generic code is
// logged as the left key's, 162.
TEST_F(SimDesktopTest, ASyntheticGenericModifierActsAsItsLeftKey) {
  desktop.KeyDown(vk::kControl);
  EXPECT_TRUE(desktop.IsDown(vk::kLControl));
  EXPECT_TRUE(desktop.IsDown(vk::kControl));
  // Not in the key state the program queries: its own keys never show there.
  EXPECT_EQ(Async(desktop, vk::kLControl), 0);
  EXPECT_EQ(Async(desktop, vk::kControl), 0);
  desktop.KeyUp(vk::kControl);
  EXPECT_FALSE(desktop.IsDown(vk::kLControl));
  EXPECT_EQ(Async(desktop, vk::kLControl), 0);
  EXPECT_EQ(Async(desktop, vk::kControl), 0);
  EXPECT_EQ(desktop.Transcript(), "K+162 K-162");
}

// The releases come as the button, then 90, then 162, although Ctrl was pressed first: the held
// keys are kept as flags indexed by code, with no record of the order of pressing.
TEST_F(SimDesktopTest, ReleasingWhatIsHeldLetsGoOfTheProgramsPressesOnly) {
  desktop.KeyDown(vk::kControl);
  desktop.KeyDown(vk::kZ);
  desktop.LeftButtonDown();
  desktop.KeyDown(vk::kLShift);
  desktop.KeyUp(vk::kLShift);  // released already: not released again
  desktop.UserKeyDown(65);     // the user's own key stays down
  // The user's right Shift is what keeps the generic Shift down at the end, since the program's
  // left Shift was already released.
  desktop.UserKeyDown(vk::kRShift);
  desktop.ClearLog();
  desktop.ReleaseHeld();
  EXPECT_EQ(desktop.Transcript(), "U K-90 K-162");
  EXPECT_FALSE(desktop.IsDown(vk::kLButton));
  EXPECT_FALSE(desktop.IsDown(vk::kControl));
  EXPECT_TRUE(desktop.IsDown(65));
  EXPECT_TRUE(desktop.IsDown(vk::kShift));
  // Once released, nothing is held any more; a key the user released is not the program's.
  desktop.LeftButtonDown();
  // A release by the user also ends the program's hold on the button, so ReleaseHeld has nothing
  // left to send and logs no second release.
  desktop.UserLeftUp();
  desktop.ClearLog();
  desktop.ReleaseHeld();
  EXPECT_EQ(desktop.Transcript(), "");
}

TEST(SimDesktop, KeyStateShowsDownAndToggled) {
  struct Step {
    std::function<void(SimDesktop&)> act;
    // Bit 0x80 means down and bit 1 toggled on, with the down bit extended through the sign: -127
    // is 0xFF81, down and on; -128 is 0xFF80, down and off; 1 is up and on; 0 is up and off.
    std::int16_t state;
  };
  struct Case {
    const char* what;
    int vk;
    std::vector<Step> steps;
  } cases[] = {
      {"caps lock toggles at its press",
       vk::kCapital,
       {{[](SimDesktop&) {}, 0},
        {[](SimDesktop& d) { d.UserKeyDown(vk::kCapital); }, -127},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kCapital); }, 1},
        {[](SimDesktop& d) { d.UserKeyDown(vk::kCapital); }, -128},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kCapital); }, 0},
        {[](SimDesktop& d) {
           // The third real press turns the toggle on again, 0 to 1. The program's own taps do
           // count for the toggle, although they stay out of the asynchronous state.
           d.KeyDown(vk::kCapital);
           d.KeyUp(vk::kCapital);
         },
         1}}},
      {"a held key repeating does not toggle again",
       vk::kCapital,
       {{[](SimDesktop& d) {
           d.UserKeyDown(vk::kCapital);
           d.UserKeyDown(vk::kCapital);
         },
         -127},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kCapital); }, 1}}},
      {"ctrl repeating",
       vk::kControl,
       {{[](SimDesktop& d) {
           // Both sides share the generic key's toggle: the left press turns it on once despite
           // the repeat, and the later tap of the right key turns it off, giving 0.
           d.UserKeyDown(vk::kLControl);
           d.UserKeyDown(vk::kLControl);
         },
         -127},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kLControl); }, 1},
        {[](SimDesktop& d) { d.UserTap(vk::kRControl); }, 0}}},
      {"shift pressed on both sides at once is one press",
       vk::kShift,
       {{[](SimDesktop& d) {
           // The second side goes down while the generic key is down already, so the toggle flips
           // once. Two flips would give -128 instead of -127.
           d.UserKeyDown(vk::kLShift);
           d.UserKeyDown(vk::kRShift);
         },
         -127},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kRShift); }, -127},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kLShift); }, 1}}},
      {"alt, either side",
       vk::kMenu,
       {{[](SimDesktop& d) { d.UserKeyDown(vk::kRMenu); }, -127},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kRMenu); }, 1},
        {[](SimDesktop& d) { d.UserKeyDown(vk::kLMenu); }, -128},
        {[](SimDesktop& d) { d.UserKeyUp(vk::kLMenu); }, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost h;
    SimDesktop d(h);
    int n = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(++n);
      s.act(d);
      EXPECT_EQ(d.GetKeyState(c.vk), s.state);
    }
  }
}

// The two 1s mean different things: the first is the toggle after one press, the second the
// pressed-since latch. The key state is asked first so that a query which consumed the latch would
// make the second check fail.
TEST_F(SimDesktopTest, KeyStateQueriesDoNotClearTheAsyncLatch) {
  desktop.UserTap(65);
  EXPECT_EQ(desktop.GetKeyState(65), 1);
  EXPECT_EQ(Async(desktop, 65), 1);
}

// --- Event log ---

TEST_F(SimDesktopTest, LogsTimeSourceAndKindOfEveryEvent) {
  host.At(50, [&] { desktop.SetCursorPos(98, 195); });
  host.At(60, [&] { desktop.LeftButtonDown(); });
  // Mixing a user's move into the program's drag shows that a transcript picks events by source:
  // the program's reads as if the user had done nothing.
  host.At(70, [&] {
    desktop.UserMove(5, 6);
    desktop.SetCursorPos(100, 193);
  });
  host.At(80, [&] { desktop.LeftButtonUp(); });
  host.At(90, [&] {
    desktop.KeyDown(162);
    desktop.UserRightDown();
  });
  host.At(95, [&] {
    desktop.UserRightUp();
    desktop.UserTap(65);
    desktop.KeyUp(162);
  });
  host.AdvanceTo(100);

  EXPECT_EQ(desktop.Transcript(), "M98,195 D M100,193 U K+162 K-162");
  EXPECT_EQ(desktop.Transcript(EventSource::Program, true),
            "50:M98,195 60:D 70:M100,193 80:U 90:K+162 95:K-162");
  EXPECT_EQ(desktop.Transcript(EventSource::User, true), "70:M5,6 90:RD 95:RU 95:K+65 95:K-65");

  const std::vector<SimEvent>& log = desktop.Log();
  // Both sources share one log in order of happening: six events of the program and five of the
  // user, with the user's move at index 2 between the program's press and its next move.
  ASSERT_EQ(log.size(), 11u);
  EXPECT_EQ(log[1].time, 60);
  EXPECT_EQ(log[1].source, EventSource::Program);
  EXPECT_EQ(log[1].kind, EventKind::LeftDown);
  EXPECT_EQ(log[1].x, 98);  // where the button acted
  EXPECT_EQ(log[1].y, 195);
  EXPECT_EQ(log[2].source, EventSource::User);
  EXPECT_EQ(log[2].kind, EventKind::Move);
  EXPECT_EQ(log[5].kind, EventKind::KeyDown);
  EXPECT_EQ(log[5].vk, 162);

  desktop.ClearLog();
  EXPECT_TRUE(desktop.Log().empty());
  EXPECT_EQ(desktop.Transcript(), "");
}

// --- Windows ---

TEST_F(SimDesktopTest, WindowsAreListedFrontToBack) {
  EXPECT_TRUE(desktop.TopLevelWindows().empty());
  EXPECT_EQ(desktop.ForegroundWindow(), 0u);

  const WindowId a = desktop.AddWindow("A", {0, 0, 100, 100});
  // This window is disabled, yet it is listed and raised like the others and later becomes the
  // foreground window.
  const WindowId b = desktop.AddWindow("B", {0, 0, 100, 100}, false);
  const WindowId c = desktop.AddWindow("C", {0, 0, 100, 100});
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{c, b, a}));
  EXPECT_EQ(desktop.ForegroundWindow(), c);
  EXPECT_NE(a, 0u);
  EXPECT_EQ(desktop.WindowTitle(b), "B");
  EXPECT_TRUE(desktop.WindowEnabled(a));
  EXPECT_FALSE(desktop.WindowEnabled(b));

  desktop.ActivateWindow(a);
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{a, c, b}));
  EXPECT_EQ(desktop.ForegroundWindow(), a);

  desktop.RaiseWindow(b);  // raising does not focus
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{b, a, c}));
  EXPECT_EQ(desktop.ForegroundWindow(), a);

  desktop.SetWindowTitle(c, "C2");
  EXPECT_EQ(desktop.WindowTitle(c), "C2");

  // A removed window's id may still be used: it no longer exists, has an empty title and is not
  // enabled. Removing a window that is not in the foreground leaves the focus where it was.
  desktop.RemoveWindow(c);
  EXPECT_FALSE(desktop.WindowExists(c));
  EXPECT_EQ(desktop.WindowTitle(c), "");
  EXPECT_FALSE(desktop.WindowEnabled(c));
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{b, a}));
  EXPECT_EQ(desktop.ForegroundWindow(), a);

  desktop.ActivateWindow(c);  // gone: nothing changes
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{b, a}));
  EXPECT_EQ(desktop.ForegroundWindow(), a);

  desktop.RemoveWindow(a);  // the foreground window goes: the front one takes its place
  EXPECT_EQ(desktop.ForegroundWindow(), b);
  desktop.RemoveWindow(b);
  EXPECT_EQ(desktop.ForegroundWindow(), 0u);
  EXPECT_TRUE(desktop.TopLevelWindows().empty());
}

TEST_F(SimDesktopTest, AMaximizedWindowCoversTheScreen) {
  // The board starts as 10 by 10 pixels in the corner, so the dot at (1900, 1000) can land on it
  // only if maximizing really enlarged the area that takes presses.
  RecordingBoard& board = desktop.AddBoard("Board", {0, 0, 10, 10});
  EXPECT_FALSE(desktop.IsMaximized(board.id));
  desktop.MaximizeWindow(board.id);
  EXPECT_TRUE(desktop.IsMaximized(board.id));
  desktop.SetCursorPos(1900, 1000);
  desktop.LeftButtonDown();
  desktop.LeftButtonUp();
  EXPECT_EQ(StrokesOf(board), (std::vector<Points>{{{1900, 1000}}}));
}

// --- Recording boards ---

TEST(SimDesktop, ABoardRecordsWhatIsDrawnWhileTheButtonIsHeld) {
  // The three actions are passed in as functions so that the program's calls and the user's run
  // through the same drawing and must give the same strokes.
  struct Case {
    const char* what;
    std::function<void(SimDesktop&, int, int)> move;
    std::function<void(SimDesktop&)> down;
    std::function<void(SimDesktop&)> up;
  } cases[] = {
      {"by the program", [](SimDesktop& d, int x, int y) { d.SetCursorPos(x, y); },
       [](SimDesktop& d) { d.LeftButtonDown(); }, [](SimDesktop& d) { d.LeftButtonUp(); }},
      {"by the user", [](SimDesktop& d, int x, int y) { d.UserMove(x, y); },
       [](SimDesktop& d) { d.UserLeftDown(); }, [](SimDesktop& d) { d.UserLeftUp(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost h;
    SimDesktop d(h);
    RecordingBoard& board = d.AddBoard("Board", {100, 100, 400, 300});

    // This move draws nothing but sets where the first stroke begins: a stroke opens with the
    // cursor's place at the press, here (150, 150).
    c.move(d, 150, 150);  // not held: nothing
    c.down(d);
    c.move(d, 160, 150);
    c.move(d, 160, 150);  // no movement, no point
    c.move(d, 170, 165);
    c.up(d);
    // The button is up, so no point is added; the move only places the next two presses at (200,
    // 200).
    c.move(d, 200, 200);

    c.down(d);  // a press without movement: a dot
    c.up(d);

    c.down(d);
    c.move(d, 210, 200);
    c.up(d);
    EXPECT_EQ(StrokesOf(board),
              (std::vector<Points>{
                  {{150, 150}, {160, 150}, {170, 165}}, {{200, 200}}, {{200, 200}, {210, 200}}}));
  }
}

// A window manager that holds the pointer after the program's press on a window: the pointer
// stays where it was pressed, the moves sent meanwhile are joined into the last, and everything
// sent is carried out in order once the hold is over; the press it then makes is held again.
TEST(SimDesktop, APointerHeldAfterAPressCarriesOutWhatWaitedWhenLetGo) {
  VirtualTimerHost h;
  SimDesktop d(h);
  RecordingBoard& board = d.AddBoard("Board", {100, 100, 400, 300});
  // The press at time 0 holds the pointer until 30. Waiting then are a move to (170, 150), which
  // has replaced the one to (160, 150), a release, a move to (200, 200), a press and a move to
  // (210, 200).
  d.HoldPointerAfterPresses(30);
  d.SetCursorPos(150, 150);
  d.LeftButtonDown();
  d.SetCursorPos(160, 150);
  d.SetCursorPos(170, 150);
  ScreenPoint at;
  ASSERT_TRUE(d.GetCursorPos(at));
  EXPECT_EQ(at, (ScreenPoint{150, 150}));
  d.LeftButtonUp();
  d.SetCursorPos(200, 200);
  d.LeftButtonDown();
  d.SetCursorPos(210, 200);
  // One millisecond before the end nothing may have happened yet; the hold ends at 30 itself, not
  // after it.
  h.AdvanceTo(29);
  ASSERT_TRUE(d.GetCursorPos(at));
  EXPECT_EQ(at, (ScreenPoint{150, 150}));
  // The waiting events run up to the second press, which starts a hold until 60. The move to (210,
  // 200) comes after that press and has to wait again.
  h.AdvanceTo(30);
  ASSERT_TRUE(d.GetCursorPos(at));
  EXPECT_EQ(at, (ScreenPoint{200, 200}));  // held again by the second press
  h.AdvanceTo(60);
  ASSERT_TRUE(d.GetCursorPos(at));
  EXPECT_EQ(at, (ScreenPoint{210, 200}));
  // The second stroke is already listed though its button is still down: a stroke belongs to the
  // board from its press on. The first one lacks (160, 150), lost when the moves were merged.
  EXPECT_EQ(StrokesOf(board),
            (std::vector<Points>{{{150, 150}, {170, 150}}, {{200, 200}, {210, 200}}}));
  // A press beside every window is held by no window manager.
  d.LeftButtonUp();
  // This place is left of and above the board, so the following move takes effect at once, with no
  // time passing.
  d.SetCursorPos(50, 50);
  d.LeftButtonDown();
  d.SetCursorPos(60, 50);
  ASSERT_TRUE(d.GetCursorPos(at));
  EXPECT_EQ(at, (ScreenPoint{60, 50}));
}

TEST(SimDesktop, APressThatMissesTheBoardDrawsNothingOnIt) {
  struct Case {
    const char* what;
    ScreenPoint press;
    // Serves as two expectations: how many strokes the board gets, and, when it is 1, that the
    // board's client area is under the cursor at the press.
    std::size_t strokes;
    bool pointer_grabbed = false;
  } cases[] = {
      {"over the board", {120, 120}, 1},
      {"over a window in front of the board", {250, 250}, 0},
      {"beside the board", {50, 50}, 0},
      {"just past the board's right edge", {500, 150}, 0},
      {"on the board's last column", {499, 150}, 1},
      {"over the board while another program holds the pointer", {120, 120}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost h;
    SimDesktop d(h);
    RecordingBoard& board = d.AddBoard("Board", {100, 100, 400, 300});
    // Added after the board and therefore in front of it, covering 200 to 299 both ways. The
    // points dragged over later, (150, 150) and (160, 160), lie outside it.
    d.AddWindow("Note", {200, 200, 100, 100});
    d.GrabPointerByAnother(c.pointer_grabbed);
    d.SetCursorPos(c.press.x, c.press.y);
    EXPECT_EQ(d.ClientUnderCursor(board.id), c.strokes == 1);
    d.UserLeftDown();
    // The place of the press decides who gets the stroke. Dragging onto the board with the button
    // already down must not start one there.
    d.UserMove(150, 150);  // then over the board
    d.UserMove(160, 160);
    d.UserLeftUp();
    EXPECT_EQ(board.strokes.size(), c.strokes);
  }
  // Once the grab is over, the board takes the press again.
  VirtualTimerHost h;
  SimDesktop d(h);
  RecordingBoard& board = d.AddBoard("Board", {100, 100, 400, 300});
  d.SetCursorPos(120, 120);
  d.GrabPointerByAnother(true);
  EXPECT_FALSE(d.ClientUnderCursor(board.id));
  // The cursor has not moved since the press area was refused, so the grab alone makes the answer
  // change.
  d.GrabPointerByAnother(false);
  EXPECT_TRUE(d.ClientUnderCursor(board.id));
}

TEST(SimDesktop, CtrlZUndoesTheLastStrokeOfTheForegroundBoard) {
  struct Case {
    const char* what;
    std::function<void(SimDesktop&, WindowId board, WindowId other)> before;
    // Ctrl must already be down when Z goes down: {162, 90, ...} undoes, {90, 162, ...} does not.
    // A second press of Z under the same Ctrl undoes once more, leaving 0 of the 2 strokes.
    std::vector<int> keys;  // down when positive, up when negative
    std::size_t strokes_left;
  } cases[] = {
      {"left ctrl",
       [](SimDesktop& d, WindowId b, WindowId) { d.ActivateWindow(b); },
       {162, 90, -90, -162},
       1},
      {"right ctrl",
       [](SimDesktop& d, WindowId b, WindowId) { d.ActivateWindow(b); },
       {163, 90, -90, -163},
       1},
      {"z twice",
       [](SimDesktop& d, WindowId b, WindowId) { d.ActivateWindow(b); },
       {162, 90, -90, 90, -90, -162},
       0},
      {"z alone", [](SimDesktop& d, WindowId b, WindowId) { d.ActivateWindow(b); }, {90, -90}, 2},
      {"z, then ctrl",
       [](SimDesktop& d, WindowId b, WindowId) { d.ActivateWindow(b); },
       {90, 162, -162, -90},
       2},
      {"ctrl released before z",
       [](SimDesktop& d, WindowId b, WindowId) { d.ActivateWindow(b); },
       {162, -162, 90, -90},
       2},
      {"another window in front",
       [](SimDesktop& d, WindowId, WindowId o) { d.ActivateWindow(o); },
       {162, 90, -90, -162},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost h;
    SimDesktop d(h);
    // Added before the board, so the board starts as the foreground window and the case has to
    // activate this one to take the focus away. It stands clear of the board, so the dots still
    // land there.
    const WindowId other = d.AddWindow("Other", {1000, 0, 100, 100});
    RecordingBoard& board = d.AddBoard("Board", {100, 100, 400, 300});
    for (int x : {120, 130}) {
      d.SetCursorPos(x, 120);
      d.LeftButtonDown();
      d.LeftButtonUp();
    }
    c.before(d, board.id, other);
    for (int key : c.keys) {
      if (key > 0) {
        d.KeyDown(key);
      } else {
        d.KeyUp(-key);
      }
    }
    EXPECT_EQ(board.strokes.size(), c.strokes_left);
    if (c.strokes_left == 1) {
      // The dots were made at 120 and then 130; the one left must be the older, which shows that
      // undo removes from the end.
      EXPECT_EQ(board.strokes[0].points, (Points{{120, 120}}));
    }
  }
}

// Run with and without an earlier stroke, because dropping the current one leaves the list empty
// in one case and ends it with a finished stroke in the other. Neither may receive the points that
// follow.
TEST(SimDesktop, UndoInTheMiddleOfAStrokeDropsItAndLeavesTheOthersAlone) {
  for (bool earlier_stroke : {true, false}) {
    SCOPED_TRACE(earlier_stroke);
    VirtualTimerHost h;
    SimDesktop d(h);
    RecordingBoard& board = d.AddBoard("Board", {100, 100, 400, 300});
    if (earlier_stroke) {
      d.SetCursorPos(110, 110);
      d.LeftButtonDown();
      d.LeftButtonUp();
    }
    d.SetCursorPos(200, 200);
    d.UserLeftDown();
    d.UserMove(210, 210);
    d.UserTap(162);  // Ctrl alone does nothing
    d.UserKeyDown(162);
    d.UserTap(90);
    d.UserKeyUp(162);
    // The button is still held here, but the stroke is gone: these moves must neither extend the
    // earlier stroke nor open a new one. They only carry the cursor to (230, 230), where the next
    // stroke starts.
    d.UserMove(220, 220);
    d.UserMove(230, 230);
    d.UserLeftUp();
    EXPECT_EQ(board.undo_count, 1);
    const std::vector<Points> left =
        earlier_stroke ? std::vector<Points>{{{110, 110}}} : std::vector<Points>{};
    EXPECT_EQ(StrokesOf(board), left);

    d.UserLeftDown();  // the next press starts a new stroke as usual
    d.UserMove(240, 240);
    d.UserLeftUp();
    EXPECT_EQ(board.strokes.back().points, (Points{{230, 230}, {240, 240}}));
  }
}

TEST_F(SimDesktopTest, ARemovedBoardNoLongerExists) {
  desktop.AddBoard("First", {0, 0, 100, 100});
  RecordingBoard& second = desktop.AddBoard("Second", {0, 0, 100, 100});
  // The id is copied while the board exists: the desktop owns its boards, so the reference must
  // not be used after the removal.
  const WindowId second_id = second.id;
  desktop.SetCursorPos(10, 10);
  desktop.LeftButtonDown();
  desktop.RemoveWindow(second_id);  // while a stroke is drawn on it
  // With the second board gone, the first lies under the cursor while the button is still down.
  // The desktop points at the board being drawn on, so removal has to end the stroke, or this move
  // would reach a board that no longer exists.
  desktop.SetCursorPos(20, 20);
  desktop.LeftButtonUp();
  EXPECT_FALSE(desktop.WindowExists(second_id));
  EXPECT_EQ(desktop.Board(0).strokes.size(), 0u);  // the stroke did not move to the other board
  // Board looks its index up with at(), so the exception shows that the removed board has left the
  // list and not just the screen.
  EXPECT_THROW(desktop.Board(1), std::out_of_range);
}

}  // namespace
}  // namespace zembrin
