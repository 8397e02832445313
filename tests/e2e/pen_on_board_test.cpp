// Where the real program presses the button: only on the board's own client area, never on its
// own windows, the board's frame or a pop-up, not even when a replayed recording puts the pen on
// "Clear memory", nor while another program holds the pointer grabbed; and a step that fails lets
// go of the button in its own tick. Keys typed into another program that holds the keyboard
// grabbed are not read.
#include <gtest/gtest.h>

#include <variant>

#include "shared/form1.h"
// The X headers after the test framework and the forms: they define None and Status as macros.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/toolkit/virtual_timer_host.h"
#include "platform/x11/x11_desktop.h"
#include "program_actions.h"
#include "session_test.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;

std::string ReadBoard(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

// The left button's presses and releases and the pointer's moves, with the server's times in
// milliseconds, as a connection of their own hears them, whoever sends them.
class RawPointerLog {
 public:
  struct Event {
    int type;  // XI_RawButtonPress, XI_RawButtonRelease or XI_RawMotion
    Time time;
  };

  RawPointerLog() : display_(XOpenDisplay(nullptr)) {
    int event = 0, error = 0;
    if (display_ == nullptr ||
        !XQueryExtension(display_, "XInputExtension", &opcode_, &event, &error)) {
      return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    XSync(display_, False);
  }
  ~RawPointerLog() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  RawPointerLog(const RawPointerLog&) = delete;
  RawPointerLog& operator=(const RawPointerLog&) = delete;

  // Everything heard so far, oldest first.
  const std::vector<Event>& Events() {
    if (display_ == nullptr) return events_;
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      XGenericEventCookie* cookie = &e.xcookie;
      if (cookie->type != GenericEvent || cookie->extension != opcode_) continue;
      if (!XGetEventData(display_, cookie)) continue;
      const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
      if (cookie->evtype == XI_RawMotion || raw->detail == 1) {
        events_.push_back({cookie->evtype, raw->time});
      }
      XFreeEventData(display_, cookie);
    }
    return events_;
  }

 private:
  Display* display_;
  int opcode_ = 0;
  std::vector<Event> events_;
};

// Another program with a small window of its own, which grabs the pointer or the keyboard as an
// open menu or a password prompt does, and counts the presses and keys that reach it.
class GrabbingProgram {
 public:
  explicit GrabbingProgram(ScreenRect place) : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | KeyPressMask;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), place.left, place.top,
                            static_cast<unsigned>(place.width), static_cast<unsigned>(place.height),
                            0, CopyFromParent, InputOutput, CopyFromParent,
                            CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
  }
  ~GrabbingProgram() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  GrabbingProgram(const GrabbingProgram&) = delete;
  GrabbingProgram& operator=(const GrabbingProgram&) = delete;

  bool GrabPointer() {
    return display_ != nullptr &&
           XGrabPointer(display_, window_, False, ButtonPressMask, GrabModeAsync, GrabModeAsync,
                        None, None, CurrentTime) == GrabSuccess;
  }
  bool GrabKeyboard() {
    return display_ != nullptr && XGrabKeyboard(display_, window_, False, GrabModeAsync,
                                                GrabModeAsync, CurrentTime) == GrabSuccess;
  }
  void LetGo() {
    XUngrabPointer(display_, CurrentTime);
    XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
  }
  // The presses of the left button and the keys that reached it so far.
  int Presses() { return Count().first; }
  int Keys() { return Count().second; }
  // Reads the keys typed into it until a Return, and lets go of the keyboard there, as a
  // password prompt closes.
  bool LetGoOnReturn() {
    return WaitFor([&] {
      Count();
      if (!return_read_) return false;
      return_read_ = false;
      LetGo();
      return true;
    });
  }

 private:
  std::pair<int, int> Count() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == ButtonPress && e.xbutton.button == Button1) ++presses_;
      if (e.type == KeyPress) ++keys_;
      if (e.type == KeyPress && XLookupKeysym(&e.xkey, 0) == XK_Return) return_read_ = true;
    }
    return {presses_, keys_};
  }
  bool return_read_ = false;

  Display* display_;
  Window window_ = 0;
  int presses_ = 0;
  int keys_ = 0;
};

class PenOnBoardTest : public SessionTest {
 protected:
  explicit PenOnBoardTest(int width = 1600, int height = 900) : SessionTest(width, height) {}

  void Start(ScreenPoint at) {
    std::filesystem::remove(strokes);
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, at), "");
    board = FindTitle("Jam - Google");
    ASSERT_NE(board, 0u);
  }
  void Type(int vk, int gap = 200) {
    desktop->KeyDown(vk);
    std::this_thread::sleep_for(milliseconds(40));
    desktop->KeyUp(vk);
    std::this_thread::sleep_for(milliseconds(gap));
  }
  void CursorTo(ScreenPoint at) {
    desktop->SetCursorPos(at.x, at.y);
    ScreenPoint p;
    ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(p) && p == at; }));
  }
  // Whether the left button went down, pressed by anyone, since the last time this was asked.
  bool PressedSinceAsked() { return (desktop->GetAsyncKeyState(vk::kLButton) & 1) != 0; }
  bool ButtonDown() {
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(desktop->display(), DefaultRootWindow(desktop->display()), &root, &child, &rx,
                  &ry, &wx, &wy, &mask);
    return (mask & Button1Mask) != 0;
  }

  // The centre of a button of the main window on the screen.
  ScreenPoint MainButton(const std::string& name) {
    return MainControl(*desktop, FindTitle("Zembrin"), name);
  }
  void ClickAt(ScreenPoint at) {
    CursorTo(at);
    std::this_thread::sleep_for(milliseconds(100));
    XTestFakeButtonEvent(desktop->display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(desktop->display(), 1, False, CurrentTime);
    XFlush(desktop->display());
  }
  // Types a text of printable ASCII characters into the window that has the keyboard.
  void TypeText(const std::string& text) {
    Display* d = desktop->display();
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    for (char c : text) {
      const auto symbol = static_cast<KeySym>(static_cast<unsigned char>(c));
      const KeyCode code = XKeysymToKeycode(d, symbol);
      ASSERT_NE(code, 0) << "no key for " << c;
      const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != symbol;
      if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
      XTestFakeKeyEvent(d, code, True, CurrentTime);
      XTestFakeKeyEvent(d, code, False, CurrentTime);
      if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
      XFlush(d);
      std::this_thread::sleep_for(milliseconds(15));
    }
  }
  // Opens a recording through the open-folder button and its file dialog, and answers the
  // message that names the file.
  void OpenRecording(const std::string& path) {
    const WindowId main = FindTitle("Zembrin");
    ClickAt(MainButton("Command16"));
    WindowId dialog = 0;
    ASSERT_TRUE(WaitFor([&] {
      const WindowId front = desktop->ForegroundWindow();
      if (front != 0 && front != main && front != board) dialog = front;
      return dialog != 0;
    })) << "no file dialog in front";
    std::this_thread::sleep_for(milliseconds(300));
    TypeText(path);
    Type(vk::kReturn);
    ASSERT_TRUE(WaitFor([&] { return !desktop->WindowExists(dialog); })) << "the dialog stays";
    const WindowId message = session.WaitForWindowTitled(*desktop, "Rozerizi");
    ASSERT_NE(message, 0u) << "no message names the file";
    ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == message; }));
    std::this_thread::sleep_for(milliseconds(200));
    Type(vk::kReturn);
    ASSERT_TRUE(WaitFor([&] { return !desktop->WindowExists(message); })) << "the message stays";
    desktop->ActivateWindow(board);
    ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }));
  }

  std::string strokes = TestFile("pen_on_board_strokes.txt");
  WindowId board = 0;
};

// Twenty-five digits from x 1100 run past the board's free part and over the main window: none
// presses there ("Clear memory" would wipe the history), and Backspace takes every one away.
TEST_F(PenOnBoardTest, ALongLineNeverPressesOnTheMainWindow) {
  Start({1100, 405});
  for (int i = 0; i < 25; ++i) Type(49);
  std::this_thread::sleep_for(milliseconds(3000));
  const std::string written = ReadBoard(strokes);
  ASSERT_GT(Lines(written), 5) << written;
  EXPECT_LT(Lines(written), 25) << written;  // the digits over the main window passed in the air
  for (int i = 0; i < 25; ++i) Type(vk::kBack, 150);
  EXPECT_TRUE(WaitFor([&] { return ReadBoard(strokes).empty(); }, milliseconds(10000)))
      << ReadBoard(strokes);
}

// A glyph under an override-redirect pop-up, and one started on the maximised board's title bar
// beside its close button, press nothing; the board stays and writing goes on.
TEST_F(PenOnBoardTest, APopUpOrTheBoardsFrameUnderThePenGetsNoPress) {
  Start({400, 300});
  Display* display = desktop->display();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  const Window popup = XCreateWindow(display, DefaultRootWindow(display), 330, 230, 140, 140, 0,
                                     CopyFromParent, InputOutput, CopyFromParent,
                                     CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, popup);
  XSync(display, False);
  PressedSinceAsked();
  Type(49);
  std::this_thread::sleep_for(milliseconds(1000));
  EXPECT_FALSE(PressedSinceAsked());
  EXPECT_EQ(ReadBoard(strokes), "");
  XDestroyWindow(display, popup);
  XSync(display, False);

  CursorTo({1583, 9});
  PressedSinceAsked();
  Type(49);
  std::this_thread::sleep_for(milliseconds(1500));
  EXPECT_FALSE(PressedSinceAsked());
  EXPECT_EQ(ReadBoard(strokes), "");
  ASSERT_TRUE(desktop->WindowExists(board));

  CursorTo({400, 300});
  Type(49);
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 1; })) << ReadBoard(strokes);
}

// Mid-line, another program 600 px from the pen grabs the pointer: the next two digits pass in
// the air, pressing neither there nor on the board. Then it grabs the keyboard: the keys typed
// into it are not read, the pen stays. Let go, writing goes on where the pen stands.
TEST_F(PenOnBoardTest, AnotherProgramsGrabGetsNoPressAndItsKeysAreNotRead) {
  Start({400, 300});
  GrabbingProgram other({1000, 700, 200, 100});
  Type(49);
  ASSERT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 1; })) << ReadBoard(strokes);
  std::this_thread::sleep_for(milliseconds(700));
  ScreenPoint pen;
  ASSERT_TRUE(desktop->GetCursorPos(pen));

  ASSERT_TRUE(other.GrabPointer());
  Type(49);
  Type(49, 1200);
  EXPECT_EQ(other.Presses(), 0);
  EXPECT_EQ(Lines(ReadBoard(strokes)), 1) << ReadBoard(strokes);
  ScreenPoint moved;
  ASSERT_TRUE(desktop->GetCursorPos(moved));
  EXPECT_GT(moved.x, pen.x) << "the digits were not played";
  other.LetGo();

  ASSERT_TRUE(other.GrabKeyboard());
  for (int key : {49, 50, 51}) Type(key);
  std::this_thread::sleep_for(milliseconds(1000));
  EXPECT_EQ(other.Keys(), 3);
  EXPECT_EQ(Lines(ReadBoard(strokes)), 1) << ReadBoard(strokes);
  ASSERT_TRUE(desktop->GetCursorPos(pen));
  EXPECT_EQ(pen, moved) << "the pen moved to " << pen.x << "," << pen.y;
  other.LetGo();

  Type(49);
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 2; })) << ReadBoard(strokes);
  EXPECT_EQ(other.Presses(), 0);
}

// A 1 on the board, a 2 typed while another program holds the pointer grabbed, which passes in
// the air, and a 3 once it lets go: two Backspaces take away the 3 and the 2, whose record says
// it never reached the board, and the 1 stays.
TEST_F(PenOnBoardTest, BackOverAGlyphHeldBackByAnotherProgramsGrabLeavesTheGlyphBeforeIt) {
  Start({400, 300});
  GrabbingProgram other({1000, 700, 200, 100});
  Type(49);
  ASSERT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 1; })) << ReadBoard(strokes);
  std::this_thread::sleep_for(milliseconds(700));
  const std::string one = ReadBoard(strokes);

  ASSERT_TRUE(other.GrabPointer());
  Type(50, 1200);
  EXPECT_EQ(ReadBoard(strokes), one);
  other.LetGo();
  Type(51);
  ASSERT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 2; })) << ReadBoard(strokes);
  std::this_thread::sleep_for(milliseconds(700));

  Type(vk::kBack, 1000);
  Type(vk::kBack, 1000);
  std::this_thread::sleep_for(milliseconds(1000));
  EXPECT_EQ(ReadBoard(strokes), one);
  EXPECT_EQ(other.Presses(), 0);
}

// A password prompt of another program grabs the keyboard as it opens and lets go as it reads the
// Return that closes it: nothing typed into it is drawn, the Return included, also when the
// program reads its events only after the prompt has closed (it stood still meanwhile).
TEST_F(PenOnBoardTest, NothingTypedIntoAPasswordPromptIsDrawn) {
  std::filesystem::remove(strokes);
  pid_t program = 0;
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {400, 300}, &program), "");
  GrabbingProgram prompt({1000, 700, 200, 100});
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "read late" : "read as typed");
    if (late) {
      ASSERT_EQ(kill(program, SIGSTOP), 0);
    }
    ASSERT_TRUE(prompt.GrabKeyboard());
    for (int key : {49, 65, 50}) Type(key, 60);
    desktop->KeyDown(vk::kReturn);
    ASSERT_TRUE(prompt.LetGoOnReturn());
    desktop->KeyUp(vk::kReturn);
    std::this_thread::sleep_for(milliseconds(100));
    if (late) {
      ASSERT_EQ(kill(program, SIGCONT), 0);
    }
    std::this_thread::sleep_for(milliseconds(1500));
    EXPECT_EQ(ReadBoard(strokes), "");
  }
  EXPECT_EQ(prompt.Keys(), 8);
  Type(49);
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 1; })) << ReadBoard(strokes);
}

// A recording whose point lies on "Clear memory", replayed with F2: its glyph passes in the air and
// the click that hands the board back presses nothing, so "Clear memory" never runs: the digit
// written before stays in the history and Backspace takes it away. Nothing pulls the cursor back
// once the replay is over.
TEST_F(PenOnBoardTest, AReplayedPointOnClearMemoryNeverClearsIt) {
  Start({400, 300});
  const ScreenPoint clear = MainButton("Command14");
  const std::string recording = TestFile("pen_on_board_replay.txt");
  {
    std::ofstream out(recording, std::ios::binary);
    out << "189|" << clear.x << "|" << clear.y << "|0|0\r\n";
  }
  OpenRecording(recording);
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(milliseconds(1500));  // the board watch hands writing back
  CursorTo({400, 300});
  Type(49);
  ASSERT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 1; })) << ReadBoard(strokes);
  std::this_thread::sleep_for(milliseconds(1000));

  PressedSinceAsked();
  desktop->KeyDown(113);  // F2
  std::this_thread::sleep_for(milliseconds(40));
  desktop->KeyUp(113);
  // The replayed glyph starts on the button.
  const auto replayed = std::chrono::steady_clock::now();
  EXPECT_TRUE(WaitFor([&] {
    ScreenPoint p;
    return desktop->GetCursorPos(p) && std::abs(p.x - clear.x) < 30 && std::abs(p.y - clear.y) < 30;
  })) << "the recording was not replayed";
  std::this_thread::sleep_until(replayed + milliseconds(4000));
  EXPECT_FALSE(PressedSinceAsked()) << "a press on the main window";
  if (const char* shot = std::getenv("ZEMBRIN_REPLAY_SHOT")) {
    CommandOutput(std::string("import -window root ") + shot);
  }
  EXPECT_EQ(Lines(ReadBoard(strokes)), 1) << ReadBoard(strokes);

  // The user's move of the pointer stays.
  const ScreenPoint away{700, 600};
  CursorTo(away);
  std::this_thread::sleep_for(milliseconds(2500));
  ScreenPoint now;
  ASSERT_TRUE(desktop->GetCursorPos(now));
  EXPECT_EQ(now, away) << "the cursor was pulled to " << now.x << "," << now.y;
  EXPECT_FALSE(PressedSinceAsked());

  // The history still holds the digit: Backspace takes away the replayed symbol and the digit.
  CursorTo({400, 300});
  Type(vk::kBack, 1000);
  Type(vk::kBack, 1000);
  EXPECT_TRUE(WaitFor([&] { return ReadBoard(strokes).empty(); }, milliseconds(10000)))
      << ReadBoard(strokes);
}

// On a screen 32767 pixels wide a 1 from x 32760 takes the pen past the 16-bit range in its
// fifth step: the button is up within 100 ms of that step's time, and the next digit is written.
class WidePenOnBoardTest : public PenOnBoardTest {
 protected:
  WidePenOnBoardTest() : PenOnBoardTest(32767, 1000) {}
};

TEST_F(WidePenOnBoardTest, AFailedStepLetsGoOfTheButtonAndWritingGoesOn) {
  Start({32760, 900});
  RawPointerLog log;
  desktop->KeyDown(49);
  std::this_thread::sleep_for(milliseconds(40));
  desktop->KeyUp(49);
  ASSERT_TRUE(WaitFor([&] { return ButtonDown(); }, milliseconds(3000)));
  const auto pressed = std::chrono::steady_clock::now();
  // The failing step comes 100 ms after the press (four steps of 20 ms, then the fifth).
  ASSERT_TRUE(WaitFor([&] { return !ButtonDown(); }, milliseconds(3000)));
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, milliseconds(200 + 100));
  // On the server's clock: the failing step was due one step (20 ms) after the pen's last move.
  std::optional<Time> press, moved, release;
  for (const RawPointerLog::Event& e : log.Events()) {
    if (e.type == XI_RawButtonPress && !press) press = e.time;
    if (e.type == XI_RawMotion && press && !release) moved = e.time;
    if (e.type == XI_RawButtonRelease && press && !release) release = e.time;
  }
  ASSERT_TRUE(press && moved && release) << "the press, a step and the release were not all heard";
  EXPECT_LE(*release - *moved, 20 + 100u)
      << "pressed at " << *press << ", last step at " << *moved << ", released at " << *release;
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 1; }));
  // Writing starts again within the board watch's second.
  std::this_thread::sleep_for(milliseconds(2000));
  CursorTo({400, 500});
  Type(49);
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadBoard(strokes)) == 2; })) << ReadBoard(strokes);
  EXPECT_TRUE(WaitFor([&] { return !ButtonDown(); }));
}

}  // namespace
}  // namespace zembrin
