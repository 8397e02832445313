// Keys typed into another program never come out on the board page in a real browser: not those
// typed into a terminal the user turned to, once the user is back at the board; not a password
// typed into a prompt that grabbed the keyboard while the program stood still; and a program that
// grabs the keyboard for a few milliseconds now and then takes none of the digits typed to the
// board between its grabs.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "chromium_board_fixture.h"
#include "grabbing_client.h"
#include "x_session.h"

// The X headers last: they define None and Status as macros.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr TypedKey kOne{49};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// A password prompt of the test's own, for a system without ssh-askpass: it maps a window, takes
// the focus, grabs the keyboard and reads what is typed until a Return, then lets go and closes.
class PasswordPrompt {
 public:
  PasswordPrompt() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = KeyPressMask;
    window_ =
        XCreateWindow(display_, DefaultRootWindow(display_), 500, 300, 300, 100, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(display_, False);
  }
  ~PasswordPrompt() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  PasswordPrompt(const PasswordPrompt&) = delete;
  PasswordPrompt& operator=(const PasswordPrompt&) = delete;

  // Reads until a Return (10 s at the most), lets go and closes; the text typed.
  std::string ReadUntilReturn() {
    std::string text;
    WaitFor(
        [&] {
          while (XPending(display_) > 0) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type != KeyPress) continue;
            char c = 0;
            KeySym symbol = 0;
            if (XLookupString(&e.xkey, &c, 1, &symbol, nullptr) == 1 && symbol != XK_Return) {
              text += c;
            }
            if (symbol == XK_Return) return true;
          }
          return false;
        },
        seconds(10));
    XUngrabKeyboard(display_, CurrentTime);
    XDestroyWindow(display_, window_);
    XSync(display_, False);
    return text;
  }

 private:
  Display* display_;
  Window window_ = 0;
};

class ChromiumForeignKeysTest : public ChromiumBoardTest {
 protected:
  // Types printable ASCII text, and Return for a newline, into the window that has the keyboard.
  void TypeText(const std::string& text) {
    Display* d = X();
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    for (char c : text) {
      const KeySym symbol = c == '\n' ? XK_Return : static_cast<KeySym>(c);
      const KeyCode code = XKeysymToKeycode(d, symbol);
      ASSERT_NE(code, 0) << "no key for " << c;
      const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != symbol;
      if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
      XTestFakeKeyEvent(d, code, True, CurrentTime);
      std::this_thread::sleep_for(milliseconds(30));
      XTestFakeKeyEvent(d, code, False, CurrentTime);
      if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
      XFlush(d);
      std::this_thread::sleep_for(milliseconds(60));
    }
  }
};

// "1" on the board; the user turns to a terminal (the program steps aside), types "abc" into it,
// at once or once the program has stepped aside, and clicks the board: writing goes on, and
// nothing of "abc" is drawn; the page holds the 1 and the dot of each click.
TEST_F(ChromiumForeignKeysTest, KeysTypedIntoATerminalAreNotDrawnOnceTheBoardIsBack) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 300}));
  Type(kOne);
  const int one = PredictedStrokes({kOne});
  ASSERT_TRUE(browser->WaitForStrokes(one, seconds(5)));

  // A terminal that keeps what is typed into it, key by key.
  const std::string typed = TestFile("terminal_typed.txt");
  session.Spawn({"xterm", "-T", "Terminal", "-geometry", "60x8+100+480", "-e", "sh", "-c",
                 "stty -icanon -echo; cat > " + typed});
  const WindowId terminal = session.WaitForWindowTitled(*desktop, "Terminal");
  ASSERT_NE(terminal, 0u);
  ASSERT_TRUE(session.WaitUntilShown(terminal));
  std::string in_terminal;
  for (const bool at_once : {true, false}) {
    SCOPED_TRACE(at_once ? "typed at once" : "typed once the program stepped aside");
    const int before = browser->SettledStrokes(0, milliseconds(500));
    desktop->ActivateWindow(terminal);
    ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == terminal; }));
    if (!at_once) {
      ASSERT_TRUE(session.WaitForWindows([&] { return Minimised(main); }, seconds(5)))
          << "the program did not step aside";
    }
    TypeText("abc");
    in_terminal += "abc";
    EXPECT_TRUE(WaitFor([&] { return ReadFile(typed) == in_terminal; }))
        << "the terminal read \"" << ReadFile(typed) << "\"";
    ASSERT_TRUE(session.WaitForWindows([&] { return Minimised(main); }, seconds(5)))
        << "the program did not step aside";

    // The click draws a dot of its own on the page.
    ASSERT_NO_FATAL_FAILURE(ClickAt({700, 650}));
    ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
    ASSERT_TRUE(session.WaitForWindows([&] { return !Minimised(main); }, seconds(5)))
        << "writing did not come back";
    const int now = browser->SettledStrokes(before + 1, milliseconds(2000));
    std::printf("%s: after \"abc\" in the terminal and the click on the board: %d strokes (%d)\n",
                at_once ? "typed at once" : "typed once the program stepped aside", now,
                before + 1);
    EXPECT_EQ(now, before + 1) << "keys typed into the terminal were drawn";
  }
  Screenshot("chromium_back_from_the_terminal");
  const int before = browser->Strokes();
  ASSERT_NO_FATAL_FAILURE(MoveTo({200, 450}));
  Type(kOne);
  EXPECT_TRUE(browser->WaitForStrokes(before + one, seconds(5))) << "writing did not go on";
}

// The program stands still (SIGSTOP) from 0.1 s before a password prompt opens and grabs the
// keyboard until 0.5 s after it closed: "s3cr3t" and the Return typed into it are not drawn once
// the program reads them, and writing goes on.
TEST_F(ChromiumForeignKeysTest, APasswordTypedWhileTheProgramStoodStillIsNotDrawn) {
  ASSERT_NO_FATAL_FAILURE(Start({200, 300}));
  Type(kOne);
  const int one = PredictedStrokes({kOne});
  ASSERT_TRUE(browser->WaitForStrokes(one, seconds(5)));
  std::this_thread::sleep_for(milliseconds(500));

  const bool askpass = !CommandOutput("command -v ssh-askpass").empty();
  const std::string answer = TestFile("askpass_answer.txt");
  ASSERT_EQ(kill(program, SIGSTOP), 0);
  std::this_thread::sleep_for(milliseconds(100));
  std::string read;
  if (askpass) {
    const pid_t prompt = session.Spawn({"sh", "-c", "exec ssh-askpass Passphrase > " + answer});
    ASSERT_TRUE(WaitFor([&] { return desktop->KeyboardGrabbedByAnother(); }, seconds(10)))
        << "the prompt did not grab the keyboard";
    TypeText("s3cr3t\n");
    EXPECT_TRUE(session.WaitForExit(prompt, seconds(10))) << "the prompt did not close";
    read = ReadFile(answer);
  } else {
    PasswordPrompt prompt;
    TypeText("s3cr3t\n");
    read = prompt.ReadUntilReturn() + "\n";
  }
  EXPECT_EQ(read, "s3cr3t\n") << "the prompt did not read the password";
  std::this_thread::sleep_for(milliseconds(500));
  ASSERT_EQ(kill(program, SIGCONT), 0);
  const int now = browser->SettledStrokes(one, milliseconds(2500));
  Screenshot("chromium_after_the_password_prompt");
  std::printf("after \"s3cr3t\" and Return into the %s: %d strokes (%d)\n",
              askpass ? "ssh-askpass prompt" : "test's prompt", now, one);
  EXPECT_EQ(now, one) << "keys typed into the prompt were drawn";
  Type(kOne);
  EXPECT_TRUE(browser->WaitForStrokes(now + one, seconds(5))) << "writing did not go on";
}

// Another program grabs the keyboard for 3 to 15 ms every 40 to 120 ms while forty digits are
// typed to the board, never while a key goes down or up: every digit is drawn.
TEST_F(ChromiumForeignKeysTest, ShortKeyboardGrabsBetweenTheKeysTakeNoDigit) {
  ASSERT_NO_FATAL_FAILURE(Start({60, 150}));
  GrabbingClient other({40, 640, 160, 100});
  ASSERT_TRUE(other.Ok());
  std::mutex typing;
  other.GrabKeyboardNowAndThen({milliseconds(40), milliseconds(120)},
                               {milliseconds(3), milliseconds(15)}, typing);
  std::vector<TypedKey> digits;
  for (int i = 0; i < 40; ++i) digits.push_back({48 + (i * 7 + 1) % 10});
  const auto key = [&](int vk, bool down) {
    const std::lock_guard<std::mutex> hold(typing);
    if (down) {
      desktop->KeyDown(vk);
    } else {
      desktop->KeyUp(vk);
    }
    XSync(X(), False);
  };
  for (const TypedKey& digit : digits) {
    key(digit.vk, true);
    std::this_thread::sleep_for(milliseconds(70));
    key(digit.vk, false);
    std::this_thread::sleep_for(milliseconds(180));
  }
  const int expected = PredictedStrokes(digits);
  browser->SettledStrokes(expected, milliseconds(1500));
  other.Stop();
  const int drawn = browser->Strokes();
  Screenshot("chromium_digits_between_keyboard_grabs");
  std::printf("%d of %d strokes drawn for 40 digits, %d keyboard grabs, %d keys into them\n", drawn,
              expected, other.Grabs(), other.Keys());
  ASSERT_EQ(other.Keys(), 0) << "a key was typed into a grab";
  EXPECT_GT(other.Grabs(), 50) << "the other program hardly grabbed";
  EXPECT_EQ(drawn, expected) << "digits typed to the board were lost";
}

}  // namespace
}  // namespace zembrin
