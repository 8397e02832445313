#include "x_session.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/x11/ewmh.h"

namespace zembrin {

namespace {

// Starts a program that ends with this process however this process ends, so a test that dies
// leaves no X server or program behind. `pass` (when not -1) becomes the program's descriptor 3.
pid_t Start(const std::vector<std::string>& argv, int pass = -1) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid < 0 ? -1 : pid;
  // In the child only calls that are safe after a fork, then the program.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
  if (pass != -1 && pass != 3) {
    dup2(pass, 3);
    close(pass);
  }
  execvp(args[0], args.data());
  _exit(127);
}

// An X error in a test's own requests is told, not fatal: the test's checks say what failed.
int TellXError(::Display* display, XErrorEvent* error) {
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error in the test: %s (request %d)\n", text, error->request_code);
  return 0;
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
  XSetErrorHandler(TellXError);
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const pid_t server =
      Start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"}, fds[1]);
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
  ::Display* watch = XOpenDisplay(display_.c_str());
  if (watch == nullptr) {
    error_ = "no connection to " + display_;
    return;
  }
  watch_ = watch;
  XSelectInput(watch, DefaultRootWindow(watch), PropertyChangeMask | SubstructureNotifyMask);
  XFlush(watch);
  if (!StartWindowManager()) return;
  // The window manager runs once it manages a window: a small window of the session's own is
  // mapped (again, while the manager is still starting and passes it over) until it is listed.
  const Window root = DefaultRootWindow(watch);
  auto listed = [&](Window w) {
    return std::ranges::count(PropertyItemsIfThere(watch, root, "_NET_CLIENT_LIST", XA_WINDOW), w) >
           0;
  };
  const Window probe = XCreateSimpleWindow(watch, root, 0, 0, 1, 1, 0, 0, 0);
  const auto end = std::chrono::steady_clock::now() + kWindowDeadline;
  bool managed = false;
  while (!managed && std::chrono::steady_clock::now() < end) {
    XMapWindow(watch, probe);
    XFlush(watch);
    managed = WaitForWindows([&] { return listed(probe); }, std::chrono::milliseconds(500));
    if (!managed) XUnmapWindow(watch, probe);
  }
  XDestroyWindow(watch, probe);
  XFlush(watch);
  if (!managed || !WaitForWindows([&] { return !listed(probe); })) {
    error_ = "the window manager did not start";
    return;
  }
  ok_ = true;
}

bool XSession::StartWindowManager() {
  auto* watch = static_cast<::Display*>(watch_);
  const char* chosen = std::getenv("ZEMBRIN_E2E_WM");
  wm_ = chosen != nullptr && *chosen != '\0' ? chosen : "openbox";
  // Each window manager without its session manager, its compositor and the accessibility bus.
  std::vector<std::string> argv;
  if (wm_ == "openbox") {
    argv = {"openbox", "--sm-disable"};
  } else if (wm_ == "xfwm4") {
    // xfwm4 reads its settings over D-Bus and ends without them: a bus of the session's own.
    int fds[2];
    if (pipe(fds) != 0) {
      error_ = "no pipe";
      return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const pid_t bus =
        Start({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3"}, fds[1]);
    close(fds[1]);
    if (bus > 0) children_.push_back(bus);
    std::string address;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') address += c;
    close(fds[0]);
    if (address.empty()) {
      error_ = "the session's D-Bus did not start";
      return false;
    }
    argv = {"env", "DBUS_SESSION_BUS_ADDRESS=" + address, "NO_AT_BRIDGE=1", "xfwm4",
            "--compositor=off"};
  } else if (wm_ == "metacity") {
    argv = {"env", "NO_AT_BRIDGE=1", "metacity", "--sm-disable", "--no-composite"};
  } else if (wm_ == "icewm") {
    argv = {"icewm"};
  } else {
    error_ = "unknown window manager " + wm_;
    return false;
  }
  const pid_t wm = Start(argv);
  if (wm <= 0) {
    error_ = wm_ + " could not be started";
    return false;
  }
  children_.push_back(wm);
  // The window manager is there once the root names its check window and that window names
  // itself.
  const Window root = DefaultRootWindow(watch);
  auto checked_window = [&](Window w) {
    return PropertyValueIfThere(watch, w, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  };
  const bool running = WaitForWindows([&] {
    const Window w = checked_window(root);
    return w != 0 && checked_window(w) == w;
  });
  if (!running) {
    error_ = wm_ + " did not announce itself";
    return false;
  }
  return true;
}

bool XSession::WaitForWindows(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return WaitFor(done, limit);
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // What has been heard so far is taken; the next change wakes the wait.
    while (XPending(watch) > 0) {
      XEvent event;
      XNextEvent(watch, &event);
    }
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{ConnectionNumber(watch), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 100)));
  }
}

bool XSession::Maximised(WindowId window) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return false;
  // A window that is gone meanwhile reads as not maximised.
  return std::ranges::count(
             PropertyItemsIfThere(watch, static_cast<Window>(window), "_NET_WM_STATE", XA_ATOM, 64),
             XInternAtom(watch, "_NET_WM_STATE_MAXIMIZED_VERT", False)) > 0;
}

void XSession::Restore(WindowId window) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return;
  // Removes both states, asked by a pager.
  SendToRoot(watch, static_cast<Window>(window), "_NET_WM_STATE", 0,
             static_cast<long>(XInternAtom(watch, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
             static_cast<long>(XInternAtom(watch, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), 2);
  XFlush(watch);
}

bool XSession::WaitUntilShown(WindowId window) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return false;
  return WaitForWindows([&] {
    XWindowAttributes attributes;
    return XGetWindowAttributes(watch, static_cast<Window>(window), &attributes) != 0 &&
           attributes.map_state == IsViewable;
  });
}

bool XSession::ShownAtNormalSize(WindowId window) {
  if (!WaitUntilShown(window)) return false;
  if (!Maximised(window)) return true;
  Restore(window);
  return WaitForWindows([&] { return !Maximised(window); });
}

bool XSession::FullScreen(WindowId window) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return false;
  return std::ranges::count(
             PropertyItemsIfThere(watch, static_cast<Window>(window), "_NET_WM_STATE", XA_ATOM, 64),
             XInternAtom(watch, "_NET_WM_STATE_FULLSCREEN", False)) > 0;
}

void XSession::ShowFullScreen(WindowId window, bool on) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return;
  SendToRoot(watch, static_cast<Window>(window), "_NET_WM_STATE", on ? 1 : 0,
             static_cast<long>(XInternAtom(watch, "_NET_WM_STATE_FULLSCREEN", False)), 0, 1);
  XFlush(watch);
}

void XSession::AddMonitor(const char* name, ScreenRect place, bool primary) {
  auto* watch = static_cast<::Display*>(watch_);
  if (watch == nullptr) return;
  XRRMonitorInfo monitor{};
  monitor.name = XInternAtom(watch, name, False);
  monitor.x = place.left;
  monitor.y = place.top;
  monitor.width = place.width;
  monitor.height = place.height;
  // Its size in millimetres, at 96 pixels an inch.
  monitor.mwidth = place.width * 254 / 960;
  monitor.mheight = place.height * 254 / 960;
  monitor.primary = primary ? True : False;
  XRRSetMonitor(watch, DefaultRootWindow(watch), &monitor);
  XSync(watch, False);
}

WindowId XSession::WaitForWindowTitled(Desktop& desktop, const std::string& part,
                                       std::chrono::milliseconds limit) {
  WindowId found = 0;
  WaitForWindows([&] { return (found = FindWindowTitled(desktop, part)) != 0; }, limit);
  return found;
}

namespace {

// Asks the process to end and waits for it; one that has not ended within five seconds is
// killed. A window manager may hang in its own handler of the request (xfwm4 can deadlock in it).
void EndProcess(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  if (WaitFor([&] { return waitpid(pid, &status, WNOHANG) != 0; }, std::chrono::seconds(5))) {
    return;
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
}

}  // namespace

XSession::~XSession() {
  if (watch_ != nullptr) XCloseDisplay(static_cast<::Display*>(watch_));
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) EndProcess(*it);
}

pid_t XSession::Spawn(const std::vector<std::string>& argv) {
  const pid_t pid = Start(argv);
  if (pid > 0) children_.insert(children_.begin() + 1, pid);
  return pid;
}

void XSession::Kill(pid_t pid) {
  EndProcess(pid);
  std::erase(children_, pid);
}

bool XSession::WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
  int status = 0;
  if (!WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit)) return false;
  std::erase(children_, pid);
  return true;
}

WindowId FindWindowTitled(Desktop& desktop, const std::string& part) {
  for (WindowId w : desktop.TopLevelWindows()) {
    if (desktop.WindowTitle(w).find(part) != std::string::npos) return w;
  }
  return 0;
}

std::string StartWritingOnABoard(XSession& session, Desktop& desktop, const std::string& strokes,
                                 ScreenPoint start, pid_t* program) {
  session.Spawn({ZEMBRIN_TEST_BOARD, strokes});
  const WindowId board = session.WaitForWindowTitled(desktop, "Jam - Google");
  if (board == 0) return "no board window";
  // A window as large as the screen is maximised by some window managers (metacity, xfwm4) as it
  // is mapped; restored first, the board's maximising tells when the board watch has started.
  if (!session.ShownAtNormalSize(board)) return "the board was not shown at its normal size";
  const pid_t pid = session.Spawn({ZEMBRIN_PROGRAM});
  if (program != nullptr) *program = pid;
  const WindowId main = session.WaitForWindowTitled(desktop, "Zembrin");
  if (main == 0) return "no program window";
  // A window manager that focuses a new window (metacity does) would take the front from the
  // board as it maps the main window.
  if (!session.WaitUntilShown(main)) return "the program window was not shown";
  desktop.ActivateWindow(board);
  if (!session.WaitForWindows([&] { return desktop.ForegroundWindow() == board; })) {
    return "the board did not come to the front";
  }
  // The board watch starts writing within its second, and maximises the board as it does. The
  // window manager may give the focus to the program's window as it shows it, after the board came
  // to the front (metacity shows a new window when it is next idle): the board is brought to the
  // front again whenever another window has the focus, as a user would click it again.
  if (!session.WaitForWindows([&] {
        const WindowId front = desktop.ForegroundWindow();
        if (front == board) return session.Maximised(board);
        if (front != 0) desktop.ActivateWindow(board);
        return false;
      })) {
    return "writing did not start";
  }
  desktop.SetCursorPos(start.x, start.y);
  ScreenPoint p;
  if (!WaitFor([&] { return desktop.GetCursorPos(p) && p == start; })) {
    return "the cursor did not reach the start";
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return "";
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
  return out;
}

std::string TestFile(const std::string& name) {
  return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

}  // namespace zembrin
