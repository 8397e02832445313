// The X11 desktop against a real X server: cursor, synthetic input, key latches, windows.
#include "platform/x11/x11_desktop.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

class X11DesktopTest : public SessionTest {
 protected:
};

TEST_F(X11DesktopTest, TheCursorGoesWhereItIsPutAndStaysOnTheScreen) {
  desktop->SetCursorPos(100, 200);
  ScreenPoint p;
  EXPECT_TRUE(WaitFor([&] { return desktop->GetCursorPos(p) && p == ScreenPoint{100, 200}; }));
  desktop->SetCursorPos(5000, -30);
  EXPECT_TRUE(WaitFor([&] { return desktop->GetCursorPos(p) && p == ScreenPoint{1279, 0}; }));
  EXPECT_EQ(desktop->Screen().width, 1280);
  EXPECT_EQ(desktop->Screen().height, 800);
}

// The keys another client sends are the user's keys for this desktop.
TEST_F(X11DesktopTest, KeysFromElsewhereLatchAndShowWhileTheyAreDown) {
  std::string why;
  std::unique_ptr<X11Desktop> user = X11Desktop::Open(&why);
  ASSERT_NE(user, nullptr) << why;
  desktop->GetAsyncKeyState(65);  // clears any old latch
  user->KeyDown(65);
  EXPECT_TRUE(WaitFor([&] { return (desktop->GetKeyState(65) & 0x8000) != 0; }));
  EXPECT_EQ(static_cast<std::uint16_t>(desktop->GetAsyncKeyState(65)), 0x8001u);
  EXPECT_EQ(static_cast<std::uint16_t>(desktop->GetAsyncKeyState(65)), 0x8000u);
  user->KeyUp(65);
  EXPECT_TRUE(WaitFor([&] { return desktop->GetAsyncKeyState(65) == 0; }));
  // A tap between two queries is still seen once (both of its events are on their way before
  // the query).
  user->KeyDown(66);
  user->KeyUp(66);
  XSync(user->display(), False);
  EXPECT_TRUE(WaitFor([&] { return desktop->GetAsyncKeyState(66) == 1; }));
  EXPECT_EQ(desktop->GetAsyncKeyState(66), 0);
  // Either Shift answers for 16.
  user->KeyDown(vk::kRShift);
  EXPECT_TRUE(WaitFor([&] { return (desktop->GetAsyncKeyState(vk::kShift) & 0x8000) != 0; }));
  user->KeyUp(vk::kRShift);
  EXPECT_TRUE(WaitFor([&] { return (desktop->GetAsyncKeyState(vk::kShift) & 0x8000) == 0; }));
}

TEST_F(X11DesktopTest, CapsLockToggles) {
  const bool was_on = desktop->GetKeyState(vk::kCapital) == 1;
  desktop->KeyDown(vk::kCapital);
  desktop->KeyUp(vk::kCapital);
  EXPECT_TRUE(WaitFor([&] { return (desktop->GetKeyState(vk::kCapital) == 1) != was_on; }));
  desktop->KeyDown(vk::kCapital);
  desktop->KeyUp(vk::kCapital);
  EXPECT_TRUE(WaitFor([&] { return (desktop->GetKeyState(vk::kCapital) == 1) == was_on; }));
}

TEST_F(X11DesktopTest, BoardWindowIsFoundActivatedAndDrawnOn) {
  const std::string strokes = TestFile("x11_board_strokes.txt");
  std::remove(strokes.c_str());
  const pid_t board = session.Spawn({ZEMBRIN_TEST_BOARD, strokes, "Lesson - Jam - Google"});
  ASSERT_GT(board, 0);
  WindowId w = 0;
  ASSERT_NE(w = session.WaitForWindowTitled(*desktop, "Jam - Google"), 0u);
  EXPECT_TRUE(desktop->WindowExists(w));
  EXPECT_TRUE(desktop->WindowEnabled(w));
  desktop->ActivateWindow(w);
  EXPECT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == w; }));
  EXPECT_EQ(desktop->TopLevelWindows().front(), w);
  // A press, two moves and a release draw one stroke. The server merges motions that follow each
  // other unread, so each move is awaited, as the stroke players' 20 ms steps are.
  auto move = [&](int x, int y) {
    desktop->SetCursorPos(x, y);
    ScreenPoint p;
    ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(p) && p == ScreenPoint{x, y}; }));
  };
  move(300, 300);
  desktop->LeftButtonDown();
  move(310, 305);
  move(320, 300);
  desktop->LeftButtonUp();
  auto read = [&] {
    std::ifstream in(strokes);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  };
  EXPECT_TRUE(WaitFor([&] { return read() == "300,300 310,305 320,300\n"; })) << read();
  // Ctrl+Z takes it away again.
  desktop->KeyDown(vk::kLControl);
  desktop->KeyDown(vk::kZ);
  desktop->KeyUp(vk::kZ);
  desktop->KeyUp(vk::kLControl);
  EXPECT_TRUE(WaitFor([&] { return read().empty(); })) << read();
  session.Kill(board);
  EXPECT_TRUE(WaitFor([&] { return !desktop->WindowExists(w); }));
  EXPECT_EQ(FindTitle("Jam - Google"), 0u);
}

// Under a German layout Y and Z change places. The program's Ctrl+Z must still reach the board
// as Ctrl+Z (by the key that gives "z" now), while the user's keys are read by position.
TEST_F(X11DesktopTest, CtrlZUnderAGermanMappingUndoesOnTheBoard) {
  Display* display = desktop->display();
  constexpr KeyCode kKeyY = 29, kKeyZ = 52;
  int per = 0;
  auto syms_of = [&](KeyCode keycode) {
    KeySym* syms = XGetKeyboardMapping(display, keycode, 1, &per);
    std::vector<KeySym> out(syms, syms + per);
    XFree(syms);
    return out;
  };
  std::vector<KeySym> y = syms_of(kKeyY), z = syms_of(kKeyZ);
  ASSERT_EQ(y.size(), z.size());
  ASSERT_EQ(z.at(0), static_cast<KeySym>(XK_z));
  XChangeKeyboardMapping(display, kKeyY, per, z.data(), 1);
  XChangeKeyboardMapping(display, kKeyZ, per, y.data(), 1);
  XSync(display, False);
  if (syms_of(kKeyY).at(0) != XK_z) GTEST_SKIP() << "the X server keeps its mapping";
  desktop->DrainEvents();  // the mapping change arrives as an event

  const std::string strokes = TestFile("x11_german_board_strokes.txt");
  std::remove(strokes.c_str());
  const pid_t board = session.Spawn({ZEMBRIN_TEST_BOARD, strokes, "Lesson - Jam - Google"});
  ASSERT_GT(board, 0);
  WindowId w = 0;
  ASSERT_TRUE(WaitFor([&] { return (w = FindTitle("Jam - Google")) != 0; }));
  desktop->ActivateWindow(w);
  ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == w; }));
  auto move = [&](int x, int y_) {
    desktop->SetCursorPos(x, y_);
    ScreenPoint p;
    ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(p) && p == ScreenPoint{x, y_}; }));
  };
  auto read = [&] {
    std::ifstream in(strokes);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  };
  move(300, 300);
  desktop->LeftButtonDown();
  move(320, 310);
  desktop->LeftButtonUp();
  ASSERT_TRUE(WaitFor([&] { return read() == "300,300 320,310\n"; })) << read();
  desktop->KeyDown(vk::kLControl);
  desktop->KeyDown(vk::kZ);
  desktop->KeyUp(vk::kZ);
  desktop->KeyUp(vk::kLControl);
  EXPECT_TRUE(WaitFor([&] { return read().empty(); })) << "the stroke stays: " << read();

  // The user's key at the US Z position still reads as Z.
  std::string why;
  std::unique_ptr<X11Desktop> user = X11Desktop::Open(&why);
  ASSERT_NE(user, nullptr) << why;
  desktop->GetAsyncKeyState(vk::kZ);
  desktop->GetAsyncKeyState(89);
  XTestFakeKeyEvent(user->display(), kKeyZ, True, CurrentTime);
  XTestFakeKeyEvent(user->display(), kKeyZ, False, CurrentTime);
  XSync(user->display(), False);
  EXPECT_TRUE(WaitFor([&] { return desktop->GetAsyncKeyState(vk::kZ) == 1; }));
  EXPECT_EQ(desktop->GetAsyncKeyState(89), 0);
  session.Kill(board);
}

// A grab held through another connection takes the press and the keys: no window is under the
// cursor for a press, and a key typed into it is not read. One held through the connection named
// as the program's own windows' is the program's: it stops neither.
TEST_F(X11DesktopTest, OnlyAnotherProgramsGrabStopsPressesAndKeys) {
  Display* mine = XOpenDisplay(nullptr);
  Display* theirs = XOpenDisplay(nullptr);
  ASSERT_TRUE(mine != nullptr && theirs != nullptr);
  desktop->SetOwnWindowsConnection(mine);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window board =
      XCreateWindow(theirs, DefaultRootWindow(theirs), 0, 0, 1280, 800, 0, CopyFromParent,
                    InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
  XMapRaised(theirs, board);
  XSync(theirs, False);
  desktop->SetCursorPos(300, 300);
  ASSERT_TRUE(WaitFor([&] { return desktop->ClientUnderCursor(board); }));
  std::string why;
  std::unique_ptr<X11Desktop> user = X11Desktop::Open(&why);
  ASSERT_NE(user, nullptr) << why;

  enum Device { kPointer, kKeyboard };
  struct Case {
    const char* grabber;
    Display* display;
    Device device;
    bool stops;
  };
  const Case cases[] = {
      {"another program", theirs, kPointer, true},
      {"another program", theirs, kKeyboard, true},
      {"the program's own windows", mine, kPointer, false},
      {"the program's own windows", mine, kKeyboard, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grabber) +
                 (c.device == kPointer ? ", the pointer" : ", the keyboard"));
    const int grabbed =
        c.device == kPointer
            ? XGrabPointer(c.display, board, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                           CurrentTime)
            : XGrabKeyboard(c.display, board, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    ASSERT_EQ(grabbed, GrabSuccess);
    EXPECT_EQ(desktop->ClientUnderCursor(board), c.device == kKeyboard || !c.stops);
    // The key is read either way (its toggle turns); it latches only when it counts.
    desktop->GetAsyncKeyState(65);
    const int toggle = desktop->GetKeyState(65) & 1;
    user->KeyDown(65);
    user->KeyUp(65);
    ASSERT_TRUE(WaitFor([&] { return (desktop->GetKeyState(65) & 1) != toggle; }));
    EXPECT_EQ(desktop->GetAsyncKeyState(65), c.device == kKeyboard && c.stops ? 0 : 1);
    XUngrabPointer(c.display, CurrentTime);
    XUngrabKeyboard(c.display, CurrentTime);
    XSync(c.display, False);
  }
  XCloseDisplay(theirs);
  XCloseDisplay(mine);
}

// A window of another program, shown at once where no window manager moves it
// (override-redirect), through a connection of its own.
class ClientWindow {
 public:
  ClientWindow(int x, int y, unsigned width, unsigned height, long events, unsigned kind)
      : display_(XOpenDisplay(nullptr)) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = events;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), x, y, width, height, 0,
                            CopyFromParent, kind, CopyFromParent,
                            CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
  }
  ~ClientWindow() { XCloseDisplay(display_); }
  ClientWindow(const ClientWindow&) = delete;
  ClientWindow& operator=(const ClientWindow&) = delete;

  Display* display() const { return display_; }
  Window window() const { return window_; }
  void TakeFocus() {
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }

 protected:
  Display* display_;
  Window window_ = 0;
};

// A full-screen window of a client of its own that takes the presses: the server gives its
// client the pointer for each press, as it gives it the board's.
class PressTaker : public ClientWindow {
 public:
  PressTaker() : ClientWindow(0, 0, 1280, 800, ButtonPressMask | ButtonReleaseMask, InputOnly) {}

  // Waits for the next press or release to reach the window.
  bool Heard(int type) {
    return WaitFor([&] {
      while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type == type) return true;
      }
      return false;
    });
  }
  // Holds the pointer with a grab of its own, as a browser does from a press until it has read
  // the release.
  bool Grab() {
    return XGrabPointer(display_, window_, False, ButtonPressMask | ButtonReleaseMask,
                        GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
  }
  void LetGo() {
    XUngrabPointer(display_, CurrentTime);
    XSync(display_, False);
  }

};

// The board's client still holds the pointer after the program's release: the next press is the
// board's and reaches it. Once the hold has been seen to end, or a moment after the release, a
// pointer grab is another program's again, the board client's own included.
TEST_F(X11DesktopTest, TheBoardsHoldAfterTheProgramsReleaseTakesTheNextPress) {
  PressTaker board;
  desktop->SetCursorPos(300, 300);
  ASSERT_TRUE(WaitFor([&] { return desktop->ClientUnderCursor(board.window()); }));
  desktop->LeftButtonDown();
  ASSERT_TRUE(board.Heard(ButtonPress));
  ASSERT_TRUE(board.Grab());
  desktop->LeftButtonUp();
  ASSERT_TRUE(board.Heard(ButtonRelease));
  // Still held: the second stroke's press goes to the board.
  for (int stroke = 0; stroke < 2; ++stroke) {
    ASSERT_TRUE(desktop->ClientUnderCursor(board.window())) << "stroke " << stroke;
    desktop->LeftButtonDown();
    EXPECT_TRUE(board.Heard(ButtonPress));
    desktop->LeftButtonUp();
    EXPECT_TRUE(board.Heard(ButtonRelease));
  }
  // Held past the moment after the release: no press.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(desktop->ClientUnderCursor(board.window()));
  board.LetGo();
  EXPECT_TRUE(desktop->ClientUnderCursor(board.window()));
  // Seen free, a grab is no hold of the program's press, even the board client's.
  ASSERT_TRUE(board.Grab());
  EXPECT_FALSE(desktop->ClientUnderCursor(board.window()));
  board.LetGo();

  // Another program that grabs right after the board let go gets no press.
  ASSERT_TRUE(desktop->ClientUnderCursor(board.window()));
  desktop->LeftButtonDown();
  ASSERT_TRUE(board.Heard(ButtonPress));
  desktop->LeftButtonUp();
  ASSERT_TRUE(board.Heard(ButtonRelease));
  EXPECT_TRUE(desktop->ClientUnderCursor(board.window()));
  Display* other = XOpenDisplay(nullptr);
  ASSERT_EQ(XGrabPointer(other, DefaultRootWindow(other), False, 0, GrabModeAsync, GrabModeAsync,
                         None, None, CurrentTime),
            GrabSuccess);
  EXPECT_FALSE(desktop->ClientUnderCursor(board.window()));
  XCloseDisplay(other);
}

// A menu of another program away from the pen: a small window of its own that grabs the pointer
// when told to, as a menu opened by a click does, and counts the presses that reach it.
class Menu : public ClientWindow {
 public:
  Menu() : ClientWindow(1100, 20, 120, 60, ButtonPressMask, InputOutput) {}

  bool Grab() {
    const bool grabbed = XGrabPointer(display_, window_, False, ButtonPressMask, GrabModeAsync,
                                      GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
    XSync(display_, False);
    return grabbed;
  }
  void LetGo() {
    XUngrabPointer(display_, CurrentTime);
    XSync(display_, False);
  }
  int Presses() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == ButtonPress) ++presses_;
    }
    return presses_;
  }

 private:
  int presses_ = 0;
};

// Another program's pointer grab gets no press, however long it lasts and whenever it began:
// taken for seconds while the program would press every 150 ms, or taken right after each of the
// program's releases, within the moment in which the board's own hold would still count. Once it
// lets go, presses reach the board again.
TEST_F(X11DesktopTest, AnotherProgramsPointerGrabGetsNoPressHoweverLongAndWheneverItBegan) {
  PressTaker board;
  desktop->SetBoardWindow(board.window());
  desktop->SetCursorPos(300, 300);
  ASSERT_TRUE(WaitFor([&] { return desktop->ClientUnderCursor(board.window()); }));
  Menu menu;
  auto stroke = [&] {
    if (!desktop->ClientUnderCursor(board.window())) return false;
    desktop->LeftButtonDown();
    desktop->LeftButtonUp();
    // The server has the stroke before the menu may grab, as a menu opened by a click has.
    XSync(desktop->display(), False);
    return true;
  };
  // A long grab, begun after a release.
  ASSERT_TRUE(stroke());
  ASSERT_TRUE(menu.Grab());
  int let_through = 0;
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    let_through += stroke() ? 1 : 0;
  }
  EXPECT_EQ(let_through, 0);
  menu.LetGo();
  EXPECT_TRUE(stroke());
  // A grab right after each release: 20 ms, then let go before the next stroke is due.
  let_through = 0;
  int strokes = 0;
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(menu.Grab());
    let_through += stroke() ? 1 : 0;
    menu.LetGo();
    strokes += stroke() ? 1 : 0;
  }
  EXPECT_EQ(let_through, 0);
  EXPECT_EQ(strokes, 10);
  EXPECT_EQ(menu.Presses(), 0);
}

// A window of another client that the window manager manages, as the board's is: the focus stays
// where it is given.
class ManagedWindow {
 public:
  ManagedWindow() : display_(XOpenDisplay(nullptr)) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, 400, 300, 0, 0,
                                  0xffffff);
    XSelectInput(display_, window_, StructureNotifyMask);
    XMapRaised(display_, window_);
    XSync(display_, False);
    WaitFor([&] {
      XWindowAttributes attributes;
      XGetWindowAttributes(display_, window_, &attributes);
      return attributes.map_state == IsViewable;
    });
  }
  ~ManagedWindow() { XCloseDisplay(display_); }
  ManagedWindow(const ManagedWindow&) = delete;
  ManagedWindow& operator=(const ManagedWindow&) = delete;

  Window window() const { return window_; }
  void TakeFocus() {
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }
  bool HasFocus() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == window_;
  }

 private:
  Display* display_;
  Window window_ = 0;
};

// A password prompt of another program: it grabs the keyboard as it opens and lets go as it
// reads the Return that closes it.
class Prompt : public ClientWindow {
 public:
  Prompt() : ClientWindow(500, 300, 200, 80, KeyPressMask, InputOutput) {}

  // Takes the keyboard focus, as a prompt that is shown before it grabs the keyboard does.
  bool Open() {
    const bool grabbed = XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync,
                                       CurrentTime) == GrabSuccess;
    XSync(display_, False);
    return grabbed;
  }
  // Reads the keys typed into it until the Return, and lets go of the keyboard there.
  bool CloseOnReturn() {
    return WaitFor([&] {
      while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type == KeyPress && XLookupKeysym(&e.xkey, 0) == XK_Return) {
          XUngrabKeyboard(display_, CurrentTime);
          XSync(display_, False);
          return true;
        }
      }
      return false;
    });
  }
};

// Once the board is named, keys typed while another program's window has the focus are typed
// there, also when the program reads them only after the focus came back to the board (the user
// typed into a terminal, then clicked the board); keys typed on the board count.
TEST_F(X11DesktopTest, KeysTypedWhileAnotherWindowHasTheFocusNeverCount) {
  std::string why;
  std::unique_ptr<X11Desktop> user = X11Desktop::Open(&why);
  ASSERT_NE(user, nullptr) << why;
  auto tap = [&](int vk) {
    user->KeyDown(vk);
    user->KeyUp(vk);
    XSync(user->display(), False);
  };
  ManagedWindow board;
  desktop->SetBoardWindow(board.window());
  board.TakeFocus();
  for (int vk : {65, 66, 67}) desktop->GetAsyncKeyState(vk);
  Prompt terminal;
  terminal.TakeFocus();
  tap(65);
  tap(66);
  board.TakeFocus();
  tap(67);
  EXPECT_TRUE(WaitFor([&] { return (desktop->GetAsyncKeyState(67) & 1) != 0; }));
  EXPECT_EQ(desktop->GetAsyncKeyState(65), 0);
  EXPECT_EQ(desktop->GetAsyncKeyState(66), 0);
}

// Keys typed while another program holds the keyboard grab never count, also when the program
// reads them only after the grab has ended: the text typed into the prompt, the Return that
// closes it (released after it closed), and a key that sets off a passive grab of another
// program (a hot key), read after its release ended that grab; and a key typed into a prompt that
// grabbed the keyboard while it had the focus already. Keys typed after the grab count.
TEST_F(X11DesktopTest, KeysTypedIntoAnotherProgramsGrabNeverCountHoweverLateTheyAreRead) {
  std::string why;
  std::unique_ptr<X11Desktop> user = X11Desktop::Open(&why);
  ASSERT_NE(user, nullptr) << why;
  Display* typing = user->display();
  auto tap = [&](int vk) {
    user->KeyDown(vk);
    user->KeyUp(vk);
    XSync(typing, False);
  };
  auto latched = [&](int vk) { return (desktop->GetAsyncKeyState(vk) & 1) != 0; };
  for (int vk : {65, 66, 67, vk::kReturn}) desktop->GetAsyncKeyState(vk);

  // Read late: nothing asks the desktop while the prompt is open.
  {
    Prompt prompt;
    ASSERT_TRUE(prompt.Open());
    tap(65);
    tap(66);
    user->KeyDown(vk::kReturn);
    XSync(typing, False);
    ASSERT_TRUE(prompt.CloseOnReturn());
    user->KeyUp(vk::kReturn);
    XSync(typing, False);
  }
  EXPECT_FALSE(latched(65));
  EXPECT_FALSE(latched(66));
  EXPECT_FALSE(latched(vk::kReturn));
  EXPECT_EQ(desktop->GetKeyState(vk::kReturn) & 0x8000, 0);

  // A hot key of another program: its press sets off the grab that takes it.
  Display* other = XOpenDisplay(nullptr);
  const KeyCode c = XKeysymToKeycode(other, XK_c);
  XGrabKey(other, c, AnyModifier, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
  XSync(other, False);
  tap(67);
  EXPECT_FALSE(latched(67));
  XUngrabKey(other, c, AnyModifier, DefaultRootWindow(other));
  XSync(other, False);
  XCloseDisplay(other);

  // A prompt that has the focus already as it grabs the keyboard: the grab moves no focus, and
  // no event tells of it; but the focus went to the prompt, not the board, before.
  ManagedWindow board;
  desktop->SetBoardWindow(board.window());
  {
    Prompt prompt;
    prompt.TakeFocus();
    ASSERT_TRUE(prompt.Open());
    const int toggled = desktop->GetKeyState(66) & 1;
    tap(66);
    // Read once the press has come: its key toggles whether it counts or not.
    ASSERT_TRUE(WaitFor([&] { return (desktop->GetKeyState(66) & 1) != toggled; }));
    EXPECT_FALSE(latched(66));
  }

  // Once the prompt has gone, the window manager hands the focus on by way of a window of its
  // own to the window it had last, the board; keys typed on the way go to neither. After the
  // grab, with the focus back on the board, the keys count again.
  ASSERT_TRUE(WaitFor([&] { return board.HasFocus(); }));
  tap(65);
  tap(67);
  EXPECT_TRUE(WaitFor([&] { return latched(65); }));
  EXPECT_TRUE(latched(67));
}

}  // namespace
}  // namespace zembrin
