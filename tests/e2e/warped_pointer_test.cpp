// The pointer warped by another client (a remote or accessibility tool, a window manager that
// takes the pointer to the window it focuses) is where the program reads it: the next symbol
// starts there, a selection made there frames what it should, and a press where it was warped
// onto the program's main window is not taken for a stroke on the board.
#include <gtest/gtest.h>

#include "program_actions.h"

// The X headers after the test framework and the helpers: they define None and Status as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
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
using std::chrono::seconds;

constexpr ScreenPoint kStart{400, 300};

// The program writing on a board, and another client that moves the pointer by warping it: the
// move sends no raw motion, as a physical or XTest motion does.
class WarpedPointerTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::remove(strokes);
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");
    other = XOpenDisplay(session.Display().c_str());
    ASSERT_NE(other, nullptr);
  }
  void TearDown() override {
    if (other != nullptr) XCloseDisplay(other);
  }

  void Warp(ScreenPoint p) {
    XWarpPointer(other, 0, DefaultRootWindow(other), 0, 0, 0, 0, p.x, p.y);
    XSync(other, False);
  }

  void Tap(int vk) { zembrin::Tap(*desktop, vk); }

  // Waits until the board has strokes and has not changed for a second; their number then.
  std::size_t SettledStrokes() { return zembrin::SettledStrokes(strokes, 1); }

  std::string strokes = TestFile("warped_pointer_strokes.txt");
  Display* other = nullptr;
};

TEST_F(WarpedPointerTest, ADigitTypedAfterAWarpStartsWhereThePointerIs) {
  const ScreenPoint warped{250, 180};
  Warp(warped);
  std::this_thread::sleep_for(milliseconds(300));
  Tap(51);  // 3
  ASSERT_GT(SettledStrokes(), 0u);
  const std::vector<ScreenPoint> first = ReadStrokes(strokes).front();
  ASSERT_FALSE(first.empty());
  // The glyph lies within its own size of the warped pointer, far from the old pen.
  EXPECT_LT(std::abs(first.front().x - warped.x), 30) << first.front().x << "," << first.front().y;
  EXPECT_LT(std::abs(first.front().y - warped.y), 30) << first.front().x << "," << first.front().y;
}

TEST_F(WarpedPointerTest, ADragWhereThePointerWasWarpedOntoTheMainWindowIsNoStrokeOnTheBoard) {
  Tap(49);   // 1
  Tap(107);  // keypad +, two strokes
  const std::size_t written = SettledStrokes();
  ASSERT_GE(written, 3u);
  // Warped onto the top of the main window's client area, beside its controls; a hand on the
  // mouse then drags there, the pointer carried by warps.
  const WindowId main = FindWindowTitled(*desktop, "Zembrin");
  ASSERT_NE(main, 0u);
  const ScreenPoint on_main = OnWindow(*desktop, main, 4545 / 2, 45);
  Warp(on_main);
  std::this_thread::sleep_for(milliseconds(300));
  XTestFakeButtonEvent(other, 1, True, CurrentTime);
  XSync(other, False);
  for (int dx = 2; dx <= 30; dx += 2) {
    std::this_thread::sleep_for(milliseconds(20));
    Warp({on_main.x + dx, on_main.y});
  }
  std::this_thread::sleep_for(milliseconds(200));
  XTestFakeButtonEvent(other, 1, False, CurrentTime);
  XSync(other, False);
  Warp(kStart);
  std::this_thread::sleep_for(milliseconds(300));
  desktop->ActivateWindow(FindWindowTitled(*desktop, "Jam - Google"));
  // Backspace takes the whole plus sign off, not one stroke of it for a stroke drawn by hand.
  Tap(vk::kBack);
  std::this_thread::sleep_for(milliseconds(1500));
  EXPECT_EQ(ReadStrokes(strokes).size(), written - 2);
}

TEST_F(WarpedPointerTest, ARightDragAfterAWarpFramesTheSelectionAndWritesItsResult) {
  if (std::system("command -v xclip > /dev/null") != 0) GTEST_SKIP() << "xclip is not installed";
  for (int key : {49, 107, 50, 187}) Tap(key);  // 1, keypad +, 2, =
  const std::size_t written = SettledStrokes();
  ASSERT_GT(written, 0u);

  // The corner by a warp, the right button from the synthetic pointer, the far corner by warps.
  Warp({390, 285});
  std::this_thread::sleep_for(milliseconds(300));
  XTestFakeButtonEvent(other, 3, True, CurrentTime);
  XSync(other, False);
  std::this_thread::sleep_for(milliseconds(300));
  for (int x = 400; x <= 480; x += 20) {
    Warp({x, 285 + (x - 390) * 35 / 90});
    std::this_thread::sleep_for(milliseconds(100));
  }
  Warp({480, 320});
  std::this_thread::sleep_for(milliseconds(400));
  if (const char* shot = std::getenv("ZEMBRIN_SCREENSHOT")) {
    const std::string command = "DISPLAY=" + session.Display() + " import -window root " + shot;
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  XTestFakeButtonEvent(other, 3, False, CurrentTime);
  XSync(other, False);

  // The picture of the framed area, 90 x 35 pixels, and the result 3 after the equals sign.
  const std::string png = ClipboardPng(session);
  ASSERT_FALSE(png.empty());
  ASSERT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(BigEndian32(png, 16), 90u);
  EXPECT_EQ(BigEndian32(png, 20), 35u);
  EXPECT_TRUE(WaitFor([&] { return ReadStrokes(strokes).size() > written; }, seconds(10)));
}

}  // namespace
}  // namespace zembrin
