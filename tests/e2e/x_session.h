// An X server of its own for a test: Xvfb on a free display with the openbox window manager,
// started on demand and always cleaned up.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace zembrin {

class XSession {
 public:
  // Starts Xvfb (width x height) and openbox and points DISPLAY at them.
  XSession(int width = 1280, int height = 800);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Display() const { return display_; }
  const std::string& Error() const { return error_; }

  // Starts a program in the session; it is ended with the session.
  pid_t Spawn(const std::vector<std::string>& argv);
  void Kill(pid_t pid);

 private:
  bool ok_ = false;
  std::string display_;
  std::string error_;
  std::vector<pid_t> children_;
};

// The first top-level window, front to back, whose title contains `part`; 0 when none does.
WindowId FindWindowTitled(Desktop& desktop, const std::string& part);

// Starts a board window recording to `strokes` and the program beside it, brings the board to the
// front, waits until the board watch has started writing and rests the cursor on `start`.
// Returns an empty text when all went well, otherwise what went wrong.
std::string StartWritingOnABoard(XSession& session, Desktop& desktop, const std::string& strokes,
                                 ScreenPoint start);

// Polls `done` every 10 ms until it holds or `limit` has passed; returns whether it held.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

}  // namespace zembrin
