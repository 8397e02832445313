// Where the real program presses the button: only on the board's own client area, never on its
// own windows, the board's frame or a pop-up; and a step that fails lets go of the button at once.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/x11/x11_desktop.h"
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

// On a screen 32767 pixels wide a 1 from x 32760 takes the pen past the 16-bit range in its
// fifth step: the button is up right after, and the next digit is written.
class WidePenOnBoardTest : public PenOnBoardTest {
 protected:
  WidePenOnBoardTest() : PenOnBoardTest(32767, 1000) {}
};

TEST_F(WidePenOnBoardTest, AFailedStepLetsGoOfTheButtonAndWritingGoesOn) {
  Start({32760, 900});
  desktop->KeyDown(49);
  std::this_thread::sleep_for(milliseconds(40));
  desktop->KeyUp(49);
  ASSERT_TRUE(WaitFor([&] { return ButtonDown(); }, milliseconds(3000)));
  const auto pressed = std::chrono::steady_clock::now();
  // The failing step comes 100 ms after the press (four steps of 20 ms, then the fifth).
  ASSERT_TRUE(WaitFor([&] { return !ButtonDown(); }, milliseconds(3000)));
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, milliseconds(200 + 100));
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
