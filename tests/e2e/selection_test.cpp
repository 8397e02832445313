// A right-button drag over symbols written by the real program: a picture of the framed area
// reaches the clipboard, and the result of the expression, which ends with "=", is written on
// the board.
#include <gtest/gtest.h>

#include "program_actions.h"

// After the test framework and the helpers, whose names the X headers would otherwise hide.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

constexpr ScreenPoint kStart{400, 300};

int LineCount(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

TEST(SelectionE2eTest, ARightDragPutsThePictureOnTheClipboardAndWritesTheResult) {
  if (std::system("command -v xclip > /dev/null") != 0) GTEST_SKIP() << "xclip is not installed";
  XSession session(1280, 800);
  ASSERT_TRUE(session.Ok()) << session.Error();
  std::string why;
  std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
  ASSERT_NE(desktop, nullptr) << why;
  const std::string strokes = TestFile("selection_board_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");

  // 1, keypad +, 2, =
  for (int key : {49, 107, 50, 187}) {
    desktop->KeyDown(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    desktop->KeyUp(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(420));
  }
  // Wait until the writing has ended: the board's strokes stay the same for a second.
  int written = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        const int before = LineCount(strokes);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        written = LineCount(strokes);
        return written > 0 && written == before;
      },
      std::chrono::seconds(10)));

  // Frame the four symbols with the right button.
  FrameWithRightButton(*desktop, {390, 285}, {480, 320});
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  // The picture of the framed area, 90 x 35 pixels, served as PNG.
  const std::string png = ClipboardPng(session);
  ASSERT_FALSE(png.empty());
  ASSERT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(BigEndian32(png, 16), 90u);
  EXPECT_EQ(BigEndian32(png, 20), 35u);
  // The result 3 is written after the equals sign.
  EXPECT_TRUE(WaitFor([&] { return LineCount(strokes) > written; }, std::chrono::seconds(10)));
}

}  // namespace
}  // namespace zembrin
