// Where the stroke players put the cursor, and whether it has got there. A window manager that
// focuses a window on a click holds the pointer still from the press until it has handled it;
// on a loaded machine that takes longer than a step. A move sent meanwhile waits, the server
// joins the moves that wait into one, and a reading shows the pointer where it was pressed. So
// the players send their next step only once the last one has been carried out, and never take
// such a reading for the pen.
#pragma once

#include "platform/desktop.h"

namespace zembrin {

class PlayerCursor {
 public:
  explicit PlayerCursor(Desktop& desktop) : desktop_(desktop) {}

  // A glyph begins with the cursor on the pen.
  void Begin(ScreenPoint pen);
  // The cursor to `to`.
  void MoveTo(ScreenPoint to);
  // Whether `reading` shows the cursor still where the move before the last one left it: the last
  // move has not been carried out yet. Never for a last move the cursor cannot reach (the screen
  // keeps the cursor on it), nor for a move that went nowhere.
  bool Behind(ScreenPoint reading);
  // The same, asked of the desktop now; false when the reading fails.
  bool LastMoveWaits();

 private:
  Desktop& desktop_;
  ScreenPoint from_;
  ScreenPoint to_;
};

}  // namespace zembrin
