// Keys typed while the keyboard belongs to one of the program's own windows never reach the
// board, not even when the writing starts again afterwards.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

std::string ReadBoard(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The Open dialog: a name typed into it and the dialog left with Esc. Writing starts again when
// the dialog closes; nothing typed into the dialog is written.
TEST(OwnWindowsTest, ANameTypedIntoTheOpenDialogAddsNoStrokeToTheBoard) {
  XSession session;
  ASSERT_TRUE(session.Ok()) << session.Error();
  std::string why;
  std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
  ASSERT_NE(desktop, nullptr) << why;
  const std::string strokes = TestFile("own_windows_board_strokes.txt");
  std::filesystem::remove(strokes);
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {400, 300}), "");
  const WindowId board = FindWindowTitled(*desktop, "Jam - Google");
  const WindowId main = FindWindowTitled(*desktop, "Zembrin");
  ASSERT_NE(board, 0u);
  ASSERT_NE(main, 0u);
  // A click on the open-folder button (240, 120 twips from the window's corner, 440 x 470).
  Display* display = desktop->display();
  XWindowAttributes attributes;
  Window child;
  int x = 0, y = 0;
  XGetWindowAttributes(display, main, &attributes);
  XTranslateCoordinates(display, main, attributes.root, 0, 0, &x, &y, &child);
  desktop->SetCursorPos(x + (240 + 220) / 15, y + (120 + 235) / 15);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  desktop->LeftButtonDown();
  desktop->LeftButtonUp();
  WindowId dialog = 0;
  ASSERT_TRUE(WaitFor([&] {
    const WindowId front = desktop->ForegroundWindow();
    if (front != 0 && front != main && front != board) dialog = front;
    return dialog != 0;
  })) << "no dialog in front";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int key : {83, 49, 27}) {  // s, 1, Esc
    desktop->KeyDown(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    desktop->KeyUp(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(WaitFor([&] { return !desktop->WindowExists(dialog); })) << "the dialog stays";
  // Writing goes on after the dialog, on the board in front.
  desktop->ActivateWindow(board);
  ASSERT_TRUE(WaitFor([&] { return desktop->ForegroundWindow() == board; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_EQ(ReadBoard(strokes), "");
  desktop->SetCursorPos(400, 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  desktop->KeyDown(49);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  desktop->KeyUp(49);
  EXPECT_TRUE(WaitFor([&] { return !ReadBoard(strokes).empty(); }, std::chrono::seconds(5)));
}

}  // namespace
}  // namespace zembrin
