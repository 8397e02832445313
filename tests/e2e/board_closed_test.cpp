// The board closed in the middle of a queue: nothing more is drawn, neither into a window beneath
// it nor over the bare desktop, and the button is let go at once.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The strokes a test board has written to its file; none while it has drawn nothing.
int StrokeCount(const std::string& path) {
  std::ifstream in(path);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) ++count;
  }
  return count;
}

// The left button as the server holds it for the pointer.
bool ButtonHeld(X11Desktop& desktop) {
  Display* d = desktop.display();
  Window root_return = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned mask = 0;
  XQueryPointer(d, DefaultRootWindow(d), &root_return, &child, &root_x, &root_y, &x, &y, &mask);
  return (mask & Button1Mask) != 0;
}

ScreenPoint Pointer(X11Desktop& desktop) {
  ScreenPoint p;
  desktop.GetCursorPos(p);
  return p;
}

TEST(BoardClosedTest, NothingMoreIsDrawnOnceTheBoardIsGoneAndTheButtonIsUp) {
  struct Case {
    const char* name;
    bool window_beneath;
  } cases[] = {
      {"another window beneath the board", true},
      {"nothing beneath the board", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XSession session;
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::string why;
    std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
    ASSERT_NE(desktop, nullptr) << why;
    const std::string beneath_strokes = TestFile("board_closed_beneath.txt");
    const std::string board_strokes = TestFile("board_closed_board.txt");
    std::remove(beneath_strokes.c_str());
    std::remove(board_strokes.c_str());
    // Another window that draws like a board, beneath the board.
    WindowId beneath = 0;
    if (c.window_beneath) {
      session.Spawn({ZEMBRIN_TEST_BOARD, beneath_strokes, "Editor"});
      beneath = session.WaitForWindowTitled(*desktop, "Editor");
      ASSERT_NE(beneath, 0u);
    }
    pid_t program = 0;
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, board_strokes, {300, 300}, &program), "");
    const WindowId board = FindWindowTitled(*desktop, "Jam - Google");
    ASSERT_NE(board, 0u);

    // Twenty letters, typed faster than they are written: a long queue.
    for (int i = 0; i < 20; ++i) {
      desktop->KeyDown(65 + i);
      std::this_thread::sleep_for(milliseconds(40));
      desktop->KeyUp(65 + i);
      std::this_thread::sleep_for(milliseconds(60));
    }
    // A few glyphs on the board, and a stroke being drawn: the board goes away (and the window
    // beneath takes the focus).
    ASSERT_TRUE(WaitFor([&] { return StrokeCount(board_strokes) >= 3 && ButtonHeld(*desktop); },
                        seconds(20)));
    XKillClient(desktop->display(), board);
    XFlush(desktop->display());
    ASSERT_TRUE(WaitFor([&] { return FindWindowTitled(*desktop, "Jam - Google") == 0; }));
    if (c.window_beneath) desktop->ActivateWindow(beneath);
    EXPECT_TRUE(WaitFor([&] { return !ButtonHeld(*desktop); }, milliseconds(500)));
    // The cursor rests from then on: the rest of the queue is not played over the desktop.
    std::this_thread::sleep_for(milliseconds(100));
    const ScreenPoint rest = Pointer(*desktop);
    std::this_thread::sleep_for(seconds(2));
    const ScreenPoint later = Pointer(*desktop);
    EXPECT_TRUE(later == rest) << "moved from " << rest.x << "," << rest.y << " to " << later.x
                               << "," << later.y;
    EXPECT_EQ(StrokeCount(beneath_strokes), 0);
    EXPECT_FALSE(ButtonHeld(*desktop));
    EXPECT_EQ(kill(program, 0), 0);  // the program runs on
  }
}

}  // namespace
}  // namespace zembrin
