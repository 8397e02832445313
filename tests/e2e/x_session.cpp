#include "x_session.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace zembrin {

namespace {

pid_t Start(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

}  // namespace

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

XSession::XSession(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const pid_t server =
      Start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (server < 0) {
    close(fds[0]);
    error_ = "Xvfb could not be started";
    return;
  }
  children_.push_back(server);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not report its display";
    return;
  }
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  const pid_t wm = Start({"openbox", "--sm-disable"}, nullptr);
  if (wm > 0) children_.push_back(wm);
  // Let the window manager take over the screen before windows appear.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ok_ = true;
}

XSession::~XSession() {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    kill(*it, SIGTERM);
    int status = 0;
    waitpid(*it, &status, 0);
  }
}

pid_t XSession::Spawn(const std::vector<std::string>& argv) {
  const pid_t pid = Start(argv, nullptr);
  if (pid > 0) children_.insert(children_.begin() + 1, pid);
  return pid;
}

void XSession::Kill(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::erase(children_, pid);
}

WindowId FindWindowTitled(Desktop& desktop, const std::string& part) {
  for (WindowId w : desktop.TopLevelWindows()) {
    if (desktop.WindowTitle(w).find(part) != std::string::npos) return w;
  }
  return 0;
}

std::string StartWritingOnABoard(XSession& session, Desktop& desktop, const std::string& strokes,
                                 ScreenPoint start) {
  session.Spawn({ZEMBRIN_TEST_BOARD, strokes});
  WindowId board = 0;
  if (!WaitFor([&] { return (board = FindWindowTitled(desktop, "Jam - Google")) != 0; })) {
    return "no board window";
  }
  session.Spawn({ZEMBRIN_PROGRAM});
  if (!WaitFor([&] { return FindWindowTitled(desktop, "Zembrin") != 0; },
               std::chrono::seconds(10))) {
    return "no program window";
  }
  desktop.ActivateWindow(board);
  if (!WaitFor([&] { return desktop.ForegroundWindow() == board; })) {
    return "the board did not come to the front";
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the board watch starts writing
  desktop.SetCursorPos(start.x, start.y);
  ScreenPoint p;
  if (!WaitFor([&] { return desktop.GetCursorPos(p) && p == start; })) {
    return "the cursor did not reach the start";
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return "";
}

}  // namespace zembrin
