// The X11 desktop against a real X server: cursor, synthetic input, key latches, windows.
#include "platform/x11/x11_desktop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "x_session.h"

namespace zembrin {
namespace {

class X11DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::string why;
    desktop = X11Desktop::Open(&why);
    ASSERT_NE(desktop, nullptr) << why;
  }

  WindowId FindTitle(const std::string& part) { return FindWindowTitled(*desktop, part); }

  XSession session;
  std::unique_ptr<X11Desktop> desktop;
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
  // A tap between two queries is still seen once.
  user->KeyDown(66);
  user->KeyUp(66);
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
  const std::string strokes = ::testing::TempDir() + "x11_board_strokes.txt";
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

}  // namespace
}  // namespace zembrin
