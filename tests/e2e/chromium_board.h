// The board page in a real browser: Chromium shows the project's own board page as an app window
// whose title tells how many strokes the page holds, beside the real program.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "x_session.h"

namespace zembrin {

class ChromiumBoard {
 public:
  // Starts Chromium in `session` with the board page, in a profile folder of its own.
  explicit ChromiumBoard(XSession& session);
  // Ends the browser and removes its profile folder.
  ~ChromiumBoard();
  ChromiumBoard(const ChromiumBoard&) = delete;
  ChromiumBoard& operator=(const ChromiumBoard&) = delete;

  // The browser's window, once it shows the page; 0 when it did not within the deadline.
  WindowId WaitForWindow(Desktop& desktop);
  WindowId Window() const { return window_; }

  // The strokes the page holds, as its title tells them; -1 when the title tells none.
  int Strokes() const;
  // Where each stroke on the page began and ended, on the screen, oldest first.
  struct StrokeEnds {
    ScreenPoint start;
    ScreenPoint end;
  };
  std::vector<StrokeEnds> Ends() const;
  // Waits until the page holds `count` strokes (`limit` at the most); whether it did.
  bool WaitForStrokes(int count, std::chrono::milliseconds limit);
  // Waits until the page's count has stayed the same for `quiet` (15 s at the most) and holds at
  // least `at_least`; the count then.
  int SettledStrokes(int at_least = 0,
                     std::chrono::milliseconds quiet = std::chrono::milliseconds(1000));

 private:
  XSession& session_;
  // A connection of its own that reads the title afresh.
  void* display_ = nullptr;
  std::string profile_;
  pid_t pid_ = -1;
  WindowId window_ = 0;
};

// Starts the program beside the board in `browser`, as a user does: the board is brought to the
// front once, after the program's window has shown. Waits until the board watch has started
// writing (it maximises the board) and rests the cursor on `start`. Returns an empty text when all
// went well, otherwise what went wrong. The program's process id goes to `program` when given.
std::string StartWritingOnChromium(XSession& session, Desktop& desktop, ChromiumBoard& browser,
                                   ScreenPoint start, pid_t* program = nullptr);

}  // namespace zembrin
