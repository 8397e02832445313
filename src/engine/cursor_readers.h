// The way from the cursor back to the pen, two readers that leave the pen alone, and the click.
#pragma once

#include "platform/desktop.h"

namespace zembrin {

struct Globals;

class CursorReaders {
 public:
  CursorReaders(Desktop& desktop, Globals& g) : desktop_(desktop), g_(g) {}

  // CurX, CurY := the cursor position.
  void ReadPen();
  // CheckX, CheckY := the cursor position.
  void ReadCheck();
  // HoverX, HoverY := the cursor position, as a reading that places nothing.
  void ReadHover();
  // Cursor to (x, y), then a left press and release there, with nothing in between; the click
  // is made only when the board's own client area is under the cursor.
  void MoveAndClick(int x, int y, WindowId board);

 private:
  // Fills CursorPoint; a failed query leaves it as the last good one left it.
  void Query();
  Desktop& desktop_;
  Globals& g_;
};

}  // namespace zembrin
