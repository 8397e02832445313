// Every way the real program can end in the middle of a stroke leaves no button down on the
// desktop and the options saved.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/x11/x11_desktop.h"
#include "x_session.h"

namespace zembrin {
namespace {

enum class WayOut { Signal, WindowClosed, ConnectionKilled };

struct Case {
  const char* name;
  WayOut way;
  int signal_number;
};

std::filesystem::path OptionsFile() {
  return std::filesystem::path(ZEMBRIN_PROGRAM).parent_path() / "Options.txt";
}

bool LeftButtonDown(X11Desktop& desktop) {
  return (desktop.GetAsyncKeyState(vk::kLButton) & 0x8000) != 0;
}

// Asks the window manager to close `window`, as its close button does.
void CloseWindow(X11Desktop& desktop, WindowId window) {
  Display* d = desktop.display();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[1] = 2;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(d);
}

TEST(WaysOutTest, NothingStaysPressedAndTheOptionsAreSaved) {
  const Case cases[] = {
      {"SIGTERM", WayOut::Signal, SIGTERM},
      {"SIGINT", WayOut::Signal, SIGINT},
      {"SIGHUP", WayOut::Signal, SIGHUP},
      {"main window closed", WayOut::WindowClosed, 0},
      {"X connection killed", WayOut::ConnectionKilled, 0},
  };
  XSession session;
  ASSERT_TRUE(session.Ok()) << session.Error();
  std::string why;
  std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
  ASSERT_NE(desktop, nullptr) << why;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(OptionsFile());
    const std::string strokes = TestFile("ways_out_strokes.txt");
    pid_t program = 0;
    ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {400, 300}, &program), "");
    const WindowId main = FindWindowTitled(*desktop, "Zembrin");
    ASSERT_NE(main, 0u);
    // "m", and Shift held as soon as its stroke is down: the stroke waits, the button held.
    desktop->KeyDown(77);
    std::this_thread::sleep_for(std::chrono::milliseconds(70));
    desktop->KeyUp(77);
    ASSERT_TRUE(WaitFor([&] { return LeftButtonDown(*desktop); }, std::chrono::seconds(3)));
    desktop->KeyDown(vk::kLShift);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(LeftButtonDown(*desktop));

    switch (c.way) {
      case WayOut::Signal:
        kill(program, c.signal_number);
        break;
      case WayOut::WindowClosed:
        CloseWindow(*desktop, main);
        break;
      case WayOut::ConnectionKilled:
        XKillClient(desktop->display(), main);
        XFlush(desktop->display());
        break;
    }
    EXPECT_TRUE(session.WaitForExit(program, std::chrono::seconds(5)));
    EXPECT_FALSE(LeftButtonDown(*desktop));
    desktop->KeyUp(vk::kLShift);
    std::ifstream in(OptionsFile());
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 7) << line;
    // The next case brings a board of its own.
    XKillClient(desktop->display(), FindWindowTitled(*desktop, "Jam - Google"));
    XFlush(desktop->display());
    ASSERT_TRUE(WaitFor([&] { return FindWindowTitled(*desktop, "Jam - Google") == 0; }));
  }
}

}  // namespace
}  // namespace zembrin
