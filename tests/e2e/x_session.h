// An X server of its own for a test: Xvfb on a free display with a window manager, started on
// demand and always cleaned up. The window manager is openbox, or the one ZEMBRIN_E2E_WM names:
// openbox, xfwm4, metacity or icewm.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace zembrin {

// How long a window may take to appear or come to the front: generous, for a loaded machine. The
// waits end as soon as the window is there.
inline constexpr std::chrono::milliseconds kWindowDeadline = std::chrono::seconds(60);

class XSession {
 public:
  // Starts Xvfb (width x height) and the window manager and points DISPLAY at them.
  XSession(int width = 1280, int height = 800);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Display() const { return display_; }
  const std::string& Error() const { return error_; }
  // The window manager's name, as ZEMBRIN_E2E_WM gives it.
  const std::string& WindowManager() const { return wm_; }

  // Starts a program in the session; it is ended with the session.
  pid_t Spawn(const std::vector<std::string>& argv);
  void Kill(pid_t pid);
  // Waits until a program started here has ended; returns whether it did within `limit`.
  bool WaitForExit(pid_t pid, std::chrono::milliseconds limit);

  // Waits until `done` holds. It is checked whenever the window manager announces a change of the
  // windows (one listed or gone, mapped, activated, a root property changed) and at least every
  // 100 ms; false when `limit` passes first.
  bool WaitForWindows(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = kWindowDeadline);
  // The first top-level window, front to back, whose title contains `part`, as soon as there is
  // one; 0 when none came within `limit`.
  WindowId WaitForWindowTitled(Desktop& desktop, const std::string& part,
                               std::chrono::milliseconds limit = kWindowDeadline);
  // Whether the window manager shows `window` maximised.
  bool Maximised(WindowId window);
  // Asks the window manager to show `window` no longer maximised.
  void Restore(WindowId window);
  // Waits until the window manager shows a new `window`; false when it did not within the
  // deadline. A window is listed, and named, before the window manager has placed it: its state
  // is settled, and a window manager that focuses a new window has focused it, only once it is
  // mapped.
  bool WaitUntilShown(WindowId window);
  // Waits until the window manager shows a new `window` and then, if it maximised the window on
  // mapping it (metacity and xfwm4 do so with a window as large as the screen), until it shows
  // it at its normal size again; false when that took longer than the deadline.
  bool ShownAtNormalSize(WindowId window);
  // Whether the window manager shows `window` full screen.
  bool FullScreen(WindowId window);
  // Asks the window manager to show `window` full screen (or no longer), as a browser asks for
  // its own window when the user presses F11.
  void ShowFullScreen(WindowId window, bool on = true);
  void LeaveFullScreen(WindowId window) { ShowFullScreen(window, false); }
  // Adds a RandR monitor named `name` on the screen's part `place`, the primary one or not; once
  // this returns, every connection sees it.
  void AddMonitor(const char* name, ScreenRect place, bool primary);

 private:
  // Starts the window manager and waits until it has announced itself on the root window.
  bool StartWindowManager();
  // A connection of the session's own that hears the root window's changes.
  void* watch_ = nullptr;
  std::string wm_;
  bool ok_ = false;
  std::string display_;
  std::string error_;
  std::vector<pid_t> children_;
};

// The first top-level window, front to back, whose title contains `part`; 0 when none does.
WindowId FindWindowTitled(Desktop& desktop, const std::string& part);

// Starts a board window recording to `strokes` and the program beside it, brings the board to the
// front, waits until the board watch has started writing and rests the cursor on `start`.
// Returns an empty text when all went well, otherwise what went wrong. The program's process id
// goes to `program` when it is given.
std::string StartWritingOnABoard(XSession& session, Desktop& desktop, const std::string& strokes,
                                 ScreenPoint start, pid_t* program = nullptr);

// Polls `done` every 10 ms until it holds or `limit` has passed; returns whether it held.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// What a shell command writes on its standard output.
std::string CommandOutput(const std::string& command);

// A file in the temporary folder named for this process, so tests run side by side, from one
// checkout or several, never share one.
std::string TestFile(const std::string& name);

}  // namespace zembrin
