// Every way the real program can end in the middle of a stroke leaves no button down on the
// desktop and the options saved; a copy killed outright, which cannot let go, leaves the button
// down, and the next copy lets go of it before it writes.
#include <gtest/gtest.h>
// The X headers after the test framework: they define None and Status as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/ewmh.h"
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
  // From a pager.
  SendToRoot(desktop.display(), static_cast<Window>(window), "_NET_CLOSE_WINDOW", 0, 2);
  XFlush(desktop.display());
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

// Whether the synthetic pointer, the device of every XTest client, holds button 1, as the server
// reports it.
bool SyntheticLeftButtonDown(Display* display) {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  bool down = false;
  for (int i = 0; i < count; ++i) {
    const XIDeviceInfo& device = devices[i];
    if (device.use != XISlavePointer || std::string(device.name).find("XTEST") == std::string::npos) {
      continue;
    }
    for (int c = 0; c < device.num_classes; ++c) {
      if (device.classes[c]->type != XIButtonClass) continue;
      const auto* buttons = reinterpret_cast<const XIButtonClassInfo*>(device.classes[c]);
      down = down || XIMaskIsSet(buttons->state.mask, 1);
    }
  }
  if (devices != nullptr) XIFreeDeviceInfo(devices);
  return down;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(WaysOutTest, AButtonLeftDownByAKilledCopyIsLetGoBeforeTheNextCopyWrites) {
  XSession session;
  ASSERT_TRUE(session.Ok()) << session.Error();
  std::string why;
  std::unique_ptr<X11Desktop> desktop = X11Desktop::Open(&why);
  ASSERT_NE(desktop, nullptr) << why;
  const std::string strokes = TestFile("killed_copy_strokes.txt");
  std::filesystem::remove(strokes);
  pid_t program = 0;
  ASSERT_EQ(StartWritingOnABoard(session, *desktop, strokes, {400, 300}, &program), "");
  // "m", and Shift held as soon as its stroke is down: the stroke waits, the button held.
  desktop->KeyDown(77);
  std::this_thread::sleep_for(std::chrono::milliseconds(70));
  desktop->KeyUp(77);
  ASSERT_TRUE(WaitFor([&] { return SyntheticLeftButtonDown(desktop->display()); },
                      std::chrono::seconds(3)));
  desktop->KeyDown(vk::kLShift);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(program, SIGKILL);
  EXPECT_TRUE(session.WaitForExit(program, std::chrono::seconds(5)));
  desktop->KeyUp(vk::kLShift);
  // Nothing could let go: the button stays down, the board's stroke open.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(SyntheticLeftButtonDown(desktop->display()));
  const std::vector<std::string> before = ReadLines(strokes);
  ASSERT_FALSE(before.empty());

  // The next copy lets go before its window shows.
  ASSERT_GT(session.Spawn({ZEMBRIN_PROGRAM}), 0);
  ASSERT_NE(session.WaitForWindowTitled(*desktop, "Zembrin"), 0u);
  EXPECT_FALSE(SyntheticLeftButtonDown(desktop->display()));
  // Its first glyph is strokes of its own: the old stroke stays as it was.
  const WindowId board = FindWindowTitled(*desktop, "Jam - Google");
  desktop->ActivateWindow(board);
  ASSERT_TRUE(session.WaitForWindows([&] { return desktop->ForegroundWindow() == board; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the board watch starts writing
  desktop->SetCursorPos(500, 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  desktop->KeyDown(49);
  std::this_thread::sleep_for(std::chrono::milliseconds(70));
  desktop->KeyUp(49);
  std::vector<std::string> after;
  EXPECT_TRUE(WaitFor(
      [&] {
        after = ReadLines(strokes);
        return after.size() > before.size();
      },
      std::chrono::seconds(10)));
  ASSERT_GE(after.size(), before.size());
  EXPECT_EQ(after[before.size() - 1], before.back());
}

}  // namespace
}  // namespace zembrin
