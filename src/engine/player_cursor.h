// Where the stroke players put the cursor, and whether it has got there. A window manager that
// focuses a window on a click holds the pointer still from the press until it has handled it;
// on a loaded machine that takes longer than a step. A move sent meanwhile waits, the server
// joins the moves that wait into one, and a reading shows the pointer where it was pressed. So
// the players send their next step only once the last one has been carried out, and never take
// such a reading for the pen.
#pragma once

#include <vector>

#include "platform/desktop.h"

namespace zembrin {

class PlayerCursor {
 public:
  explicit PlayerCursor(Desktop& desktop) : desktop_(desktop) {}

  // A glyph begins with the cursor on the pen.
  void Begin(ScreenPoint pen);
  // The cursor to `to`.
  void MoveTo(ScreenPoint to);
  // Whether `reading` shows the cursor still where one of the moves before the last left it, and
  // it has not been seen where the last one goes since: the last move has not been carried out
  // yet. Never for a last move the cursor cannot reach (the screen keeps the cursor on it).
  bool Behind(ScreenPoint reading);
  // The same, asked of the desktop now; false when the reading fails, and once the players have
  // waited a second's worth of steps since the cursor was last seen where they put it: a cursor
  // that cannot get there (a corner no monitor shows) or a window manager that never lets go
  // holds no glyph for ever.
  bool LastMoveWaits();

 private:
  static constexpr int kMostWaits = 50;
  static constexpr std::size_t kMostKept = 64;
  Desktop& desktop_;
  // Where the cursor was last seen where it was put, then the moves sent since, oldest first;
  // the last is where the last move goes.
  std::vector<ScreenPoint> sent_;
  int waits_ = 0;
};

}  // namespace zembrin
