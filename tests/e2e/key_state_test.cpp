// The X11 desktop's key state, kept from events: the user's keys as the simulated desktop shows
// them, no round trip per query, and never the program's own keys or what is typed into its own
// windows that take text. A second connection plays the user: its keys come from elsewhere.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

std::uint16_t Bits(std::int16_t state) { return static_cast<std::uint16_t>(state); }

class KeyStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::string why;
    program = X11Desktop::Open(&why);
    ASSERT_NE(program, nullptr) << why;
    user = X11Desktop::Open(&why);
    ASSERT_NE(user, nullptr) << why;
  }

  // Everything the user sent so far has reached the program's connection and been read.
  void Settle() {
    XSync(user->display(), False);
    XSync(program->display(), False);
    program->DrainEvents();
  }

  XSession session;
  std::unique_ptr<X11Desktop> program;
  std::unique_ptr<X11Desktop> user;
};

TEST_F(KeyStateTest, AScanOfEveryCodeMakesNoRoundTrip) {
  user->KeyDown(65);
  user->KeyDown(vk::kLShift);
  user->KeyDown(vk::kCapital);
  user->KeyUp(vk::kCapital);
  user->KeyDown(66);
  user->KeyUp(66);
  ASSERT_TRUE(WaitFor([&] {
    return (program->GetKeyState(65) & 0x8000) != 0 && program->GetKeyState(vk::kCapital) == 1;
  }));
  Display* display = program->display();
  const unsigned long before = XNextRequest(display);
  int down = 0, pressed = 0;
  for (int scan = 0; scan < 3; ++scan) {
    for (int k = 0; k <= 255; ++k) {
      const std::uint16_t state = Bits(program->GetAsyncKeyState(k));
      down += (state & 0x8000) != 0 ? 1 : 0;
      pressed += (state & 1) != 0 ? 1 : 0;
      program->GetKeyState(k);
    }
  }
  EXPECT_EQ(XNextRequest(display), before) << "requests sent during the scans";
  // A, Left Shift and Shift are down at every scan; the presses are reported once.
  EXPECT_EQ(down, 3 * 3);
  EXPECT_EQ(pressed, 5);  // A, Left Shift, Shift, Caps Lock and B
  user->KeyUp(65);
  user->KeyUp(vk::kLShift);
  user->KeyDown(vk::kCapital);
  user->KeyUp(vk::kCapital);
}

// With an event loop that reads the connection whenever it has data, key queries read nothing of
// it themselves: they take the events read so far, and those Xlib read while it waited for a
// reply.
TEST_F(KeyStateTest, ReadByAnEventLoopAScanReadsNothingOfTheConnection) {
  program->ReadByEventLoop();
  pollfd connection{program->EventFd(), POLLIN, 0};
  const auto waiting = [&](int ms) { return poll(&connection, 1, ms) == 1; };
  user->KeyDown(65);
  user->KeyUp(65);
  XSync(user->display(), False);
  ASSERT_TRUE(waiting(5000));
  for (int k = 0; k <= 255; ++k) {
    EXPECT_EQ(program->GetAsyncKeyState(k), 0) << k;
    EXPECT_GE(program->GetKeyState(k), 0) << k;
  }
  EXPECT_TRUE(waiting(0)) << "the scan read the connection";
  program->DrainEvents();
  EXPECT_EQ(Bits(program->GetAsyncKeyState(65)), 1u);
  // Read along with a reply.
  user->KeyDown(66);
  user->KeyUp(66);
  XSync(user->display(), False);
  ASSERT_TRUE(waiting(5000));
  ScreenPoint point;
  ASSERT_TRUE(program->GetCursorPos(point));
  EXPECT_EQ(Bits(program->GetAsyncKeyState(66)), 1u);
}

TEST_F(KeyStateTest, EachPressIsReportedOnce) {
  constexpr int kKey = 49;
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE(i);
    user->KeyDown(kKey);
    user->KeyUp(kKey);
    Settle();
    ASSERT_EQ(Bits(program->GetAsyncKeyState(kKey)), 1u);
    ASSERT_EQ(Bits(program->GetAsyncKeyState(kKey)), 0u);
  }
  // Held across queries: down at each, pressed at the first only.
  user->KeyDown(kKey);
  Settle();
  EXPECT_EQ(Bits(program->GetAsyncKeyState(kKey)), 0x8001u);
  EXPECT_EQ(Bits(program->GetAsyncKeyState(kKey)), 0x8000u);
  user->KeyUp(kKey);
  Settle();
  EXPECT_EQ(Bits(program->GetAsyncKeyState(kKey)), 0u);
}

// A scan may pass every code by exactly when each would read 0: checked against a whole scan after
// each step, and again once the scan has taken the presses.
TEST_F(KeyStateTest, NoKeyDownOrPressedOnlyWhenEveryCodeReadsZero) {
  const auto scan_finds_any = [&] {
    bool any = false;
    for (int k = 0; k <= 255; ++k) any = program->GetAsyncKeyState(k) != 0 || any;
    return any;
  };
  // `before`: whether something reads after the step; `held`: after a scan has taken the presses.
  const auto check = [&](const char* step, bool before, bool held) {
    SCOPED_TRACE(step);
    Settle();
    const bool any = program->AnyKeyDownOrPressed();
    EXPECT_EQ(any, scan_finds_any());
    EXPECT_EQ(any, before);
    EXPECT_EQ(program->AnyKeyDownOrPressed(), held);
    EXPECT_EQ(scan_finds_any(), held);
  };
  Settle();
  scan_finds_any();
  EXPECT_FALSE(program->AnyKeyDownOrPressed());
  user->KeyDown(65);
  user->KeyUp(65);
  check("a key tapped", true, false);
  user->KeyDown(vk::kRShift);
  check("a Shift key held", true, true);
  user->KeyUp(vk::kRShift);
  check("the Shift key let go", false, false);
  user->KeyDown(vk::kRShift);
  user->KeyUp(vk::kRShift);
  check("a Shift key tapped", true, false);
  user->LeftButtonDown();
  check("the left button held", true, true);
  user->LeftButtonUp();
  check("the left button let go", false, false);
}

TEST_F(KeyStateTest, TheProgramsOwnKeysAndButtonsNeverShowInItsKeyState) {
  program->KeyDown(vk::kLControl);
  program->KeyDown(vk::kZ);
  program->KeyUp(vk::kZ);
  program->KeyUp(vk::kLControl);
  program->KeyDown(65);  // held
  program->LeftButtonDown();
  // The user's side sees them all: they did reach the server.
  ASSERT_TRUE(WaitFor([&] {
    return (user->GetKeyState(65) & 0x8000) != 0 && (user->GetKeyState(vk::kLButton) & 0x8000) != 0;
  }));
  EXPECT_EQ(Bits(user->GetAsyncKeyState(vk::kZ)), 1u);
  XSync(program->display(), False);
  program->DrainEvents();
  for (int k : {vk::kLControl, vk::kControl, vk::kZ, 65, vk::kLButton}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(program->GetAsyncKeyState(k), 0);
    EXPECT_GE(program->GetKeyState(k), 0);
  }
  program->KeyUp(65);
  program->LeftButtonUp();
  // The user's keys still show after the program's own.
  user->KeyDown(vk::kZ);
  user->KeyUp(vk::kZ);
  Settle();
  EXPECT_EQ(Bits(program->GetAsyncKeyState(vk::kZ)), 1u);
}

// The user types through the same device as the program's keys (a remote desktop, an on-screen
// keyboard, a testing tool) and holds Ctrl and Z while the program sends its Ctrl+Z: the server
// makes no press for our Ctrl, which is down already. The user's next Ctrl and Z are the user's,
// however many times this happens.
TEST_F(KeyStateTest, APressOfOursOfAKeyTheUserHoldsLeavesTheUsersNextPressesTheirs) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    user->KeyDown(vk::kLControl);
    user->KeyDown(vk::kZ);
    Settle();
    ASSERT_EQ(Bits(program->GetAsyncKeyState(vk::kLControl)), 0x8001u);
    ASSERT_EQ(Bits(program->GetAsyncKeyState(vk::kZ)), 0x8001u);
    program->KeyDown(vk::kLControl);
    program->KeyDown(vk::kZ);
    program->KeyUp(vk::kZ);
    program->KeyUp(vk::kLControl);
    XSync(program->display(), False);
    user->KeyUp(vk::kZ);
    user->KeyUp(vk::kLControl);
    Settle();
    // Our releases let the user's keys go at the server: neither is down any more.
    for (int k : {vk::kLControl, vk::kZ}) {
      SCOPED_TRACE(k);
      EXPECT_EQ(program->GetAsyncKeyState(k), 0);
    }
  }
  user->KeyDown(vk::kLControl);
  user->KeyDown(vk::kZ);
  Settle();
  EXPECT_EQ(Bits(program->GetAsyncKeyState(vk::kLControl)), 0x8001u);
  EXPECT_EQ(Bits(program->GetAsyncKeyState(vk::kControl)), 0x8001u);
  EXPECT_EQ(Bits(program->GetAsyncKeyState(vk::kZ)), 0x8001u);
  user->KeyUp(vk::kZ);
  user->KeyUp(vk::kLControl);
}

TEST_F(KeyStateTest, AKeyHeldBeforeTheStartIsDownButNotPressed) {
  user->KeyDown(66);
  XSync(user->display(), False);
  std::string why;
  std::unique_ptr<X11Desktop> late = X11Desktop::Open(&why);
  ASSERT_NE(late, nullptr) << why;
  EXPECT_EQ(Bits(late->GetAsyncKeyState(66)), 0x8000u);
  user->KeyUp(66);
  XSync(user->display(), False);
  EXPECT_TRUE(WaitFor([&] { return late->GetAsyncKeyState(66) == 0; }));
}

// A window of this process, made through the program's connection, as the toolkit makes one.
Window OwnWindow(Display* display, const char* title) {
  const Window own =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 300, 200, 0, 0, 0xffffff);
  const unsigned long pid = static_cast<unsigned long>(getpid());
  XChangeProperty(display, own, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  XStoreName(display, own, title);
  XMapRaised(display, own);
  XFlush(display);
  return own;
}

constexpr auto kWindows = std::chrono::seconds(20);  // a window manager under load is slow

// Brings `window` to the front and waits until the program's desktop knows it.
void Activate(X11Desktop& program, Window window) {
  program.ActivateWindow(window);
  ASSERT_TRUE(WaitFor(
      [&] {
        program.DrainEvents();
        return program.ForegroundWindow() == window;
      },
      kWindows));
}

// A window of this process that takes text (a dialog, a window with a text box) in front holds the
// keyboard: what is typed there never reaches the key state, neither as a press nor as a key held
// down, not even after the window is left.
TEST_F(KeyStateTest, KeysTypedIntoTheProgramsTextWindowsNeverShow) {
  // The user types from another process, as a person does.
  Display* display = program->display();
  const Window own = OwnWindow(display, "Own dialog");
  program->SetTextWindows([own](WindowId window) { return window == own; });
  ASSERT_TRUE(WaitFor([&] { return FindWindowTitled(*program, "Own dialog") != 0; }, kWindows));
  ASSERT_NO_FATAL_FAILURE(Activate(*program, own));
  program->GetAsyncKeyState(83);
  program->GetAsyncKeyState(vk::kReturn);
  // A file name and Enter, held as the window closes.
  const pid_t typist = fork();
  if (typist == 0) {
    std::string why;
    std::unique_ptr<X11Desktop> person = X11Desktop::Open(&why);
    if (!person) _exit(1);
    for (int k : {83, 49}) {
      person->KeyDown(k);
      person->KeyUp(k);
    }
    person->KeyDown(vk::kReturn);
    XSync(person->display(), False);
    _exit(0);
  }
  ASSERT_GT(typist, 0);
  int status = 0;
  ASSERT_EQ(waitpid(typist, &status, 0), typist);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  XSync(display, False);
  program->DrainEvents();
  for (int k : {83, 49, vk::kReturn}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(program->GetAsyncKeyState(k), 0);
  }
  // The window goes and another one takes the keyboard.
  XDestroyWindow(display, own);
  XFlush(display);
  const std::string strokes = TestFile("key_state_board_strokes.txt");
  session.Spawn({ZEMBRIN_TEST_BOARD, strokes});
  WindowId board = 0;
  ASSERT_TRUE(
      WaitFor([&] { return (board = FindWindowTitled(*program, "Jam - Google")) != 0; }, kWindows));
  ASSERT_NO_FATAL_FAILURE(Activate(*program, board));
  EXPECT_EQ(program->GetAsyncKeyState(vk::kReturn), 0) << "Enter still held from the window";
  user->KeyUp(vk::kReturn);
  user->KeyDown(83);
  user->KeyUp(83);
  Settle();
  EXPECT_EQ(Bits(program->GetAsyncKeyState(83)), 1u);
  EXPECT_EQ(program->GetAsyncKeyState(49), 0);
}

// A window of this process that takes no text (the main window, the stopwatch) in front: the keys
// typed count, as with any other window in front, while those typed into a text window still
// never do.
TEST_F(KeyStateTest, KeysTypedWhileAnOwnWindowWithoutTextIsInFrontShow) {
  Display* display = program->display();
  const Window main = OwnWindow(display, "Own main window");
  const Window dialog = OwnWindow(display, "Own dialog");
  program->SetTextWindows([dialog](WindowId window) { return window == dialog; });
  ASSERT_TRUE(WaitFor([&] { return FindWindowTitled(*program, "Own dialog") != 0; }, kWindows));
  // Once the window made last has been in front, the window manager has taken both in and gives
  // neither the keyboard of its own accord.
  ASSERT_NO_FATAL_FAILURE(Activate(*program, dialog));
  struct Case {
    Window window;
    std::uint16_t pressed;  // what the query of the key typed there gives
  };
  for (const Case& c : {Case{main, 1}, Case{dialog, 0}, Case{main, 1}}) {
    SCOPED_TRACE(c.window == main ? "main window" : "dialog");
    ASSERT_NO_FATAL_FAILURE(Activate(*program, c.window));
    program->GetAsyncKeyState(55);
    user->KeyDown(55);
    user->KeyUp(55);
    Settle();
    EXPECT_EQ(Bits(program->GetAsyncKeyState(55)), c.pressed);
  }
}

// The screen is the primary RandR monitor; without one, the whole screen.
TEST_F(KeyStateTest, TheScreenIsThePrimaryMonitor) {
  EXPECT_EQ(program->Screen().width, 1280);
  EXPECT_EQ(program->WholeScreen().width, 1280);
  int event_base = 0, error_base = 0;
  ASSERT_TRUE(XRRQueryExtension(program->display(), &event_base, &error_base));
  session.AddMonitor("RIGHT", {600, 0, 680, 800}, false);
  session.AddMonitor("LEFT", {0, 100, 600, 700}, true);
  const ScreenRect screen = program->Screen();
  EXPECT_EQ(screen.left, 0);
  EXPECT_EQ(screen.top, 100);
  EXPECT_EQ(screen.width, 600);
  EXPECT_EQ(screen.height, 700);
  EXPECT_EQ(program->WholeScreen().width, 1280);
  EXPECT_EQ(program->WholeScreen().height, 800);
}

}  // namespace
}  // namespace zembrin
