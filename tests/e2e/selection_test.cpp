// A right-button drag over symbols written by the real program: a picture of the framed area
// reaches the clipboard, and the result of the expression, which ends with "=", is written on
// the board; "=" on the result bar writes the result after its click at the pen.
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
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "glyphs/glyph_library.h"
#include "glyphs/glyph_play.h"
#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {

static void PrintTo(const ScreenPoint& p, std::ostream* os) { *os << p.x << "," << p.y; }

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

// "=" on the result bar after "12+30" was framed and "=" written after it: the board click at the
// pen comes before the result 42, whose two digits follow it with nothing pressed between them.
TEST(SelectionE2eTest, TheResultBarsEqualsClicksAtThePenBeforeTheResult) {
  constexpr int kFourTable = 23, kTwoTable = 15;
  XSession session(1280, 800);
  ASSERT_TRUE(session.Ok()) << session.Error();
  std::string why;
  std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
  ASSERT_NE(desktop, nullptr) << why;
  const std::string strokes = TestFile("result_click_board_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, kStart), "");

  // 1, 2, keypad +, 3, 0, framed with the right button.
  for (int key : {49, 50, 107, 51, 48}) Tap(*desktop, key);
  SettledStrokes(strokes, 5);
  const ScreenPoint release{520, 320};
  FrameWithRightButton(*desktop, {390, 285}, release);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The evaluation brings the cursor back to where the 0 ended; then "=" is written there.
  ScreenPoint at;
  ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(at) && at != release; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  Tap(*desktop, 187);
  const std::size_t before_click = SettledStrokes(strokes, 7);

  const ScreenPoint equals =
      MainControl(*desktop, FindWindowTitled(*desktop, "Zembrin"), "Command17");
  desktop->SetCursorPos(equals.x, equals.y);
  ASSERT_TRUE(WaitFor([&] { return desktop->GetCursorPos(at) && at == equals; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  XTestFakeButtonEvent(desktop->display(), 1, True, CurrentTime);
  XTestFakeButtonEvent(desktop->display(), 1, False, CurrentTime);
  XFlush(desktop->display());
  SettledStrokes(strokes, before_click + 3);

  const std::vector<std::vector<ScreenPoint>> all = ReadStrokes(strokes);
  ASSERT_GE(all.size(), before_click + 1);
  const std::vector<std::vector<ScreenPoint>> after(
      all.begin() + static_cast<std::ptrdiff_t>(before_click), all.end());
  ASSERT_EQ(after[0].size(), 1u) << "no dot at the pen first: " << ::testing::PrintToString(after);
  const GlyphLibrary library = BuildGlyphLibrary();
  std::vector<std::vector<ScreenPoint>> expected{after[0]};
  ScreenPoint pen = after[0][0];
  for (int table : {kFourTable, kTwoTable}) {
    GlyphPlay play = PlayGlyph(library.At(table), pen);
    for (const auto& s : play.strokes) expected.push_back(s);
    pen = play.end;
  }
  EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace zembrin
