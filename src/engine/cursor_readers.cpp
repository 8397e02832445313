/*
 * Copies the cursor position into separate 16-bit pairs of the shared globals, and clicks on the
 * board. The readers share CursorPoint, so each overwrites what the last one left there.
 */
#include "engine/cursor_readers.h"

#include "platform/desktop.h"
#include "shared/globals.h"

namespace zembrin {

void CursorReaders::Query() { desktop_.GetCursorPos(g_.CursorPoint); }

void CursorReaders::ReadPen() {
  Query();
  g_.CurX = ToInt16(g_.CursorPoint.x);
  g_.CurY = ToInt16(g_.CursorPoint.y);
}

void CursorReaders::ReadCheck() {
  Query();
  g_.CheckX = ToInt16(g_.CursorPoint.x);
  g_.CheckY = ToInt16(g_.CursorPoint.y);
}

void CursorReaders::ReadHover() {
  desktop_.GetHoverPos(g_.CursorPoint);
  g_.HoverX = ToInt16(g_.CursorPoint.x);
  g_.HoverY = ToInt16(g_.CursorPoint.y);
}

void CursorReaders::MoveAndClick(int x, int y, WindowId board) {
  desktop_.SetCursorPos(x, y);
  // Tested after the move, so a refused click still leaves the cursor at (x, y).
  if (!desktop_.ClientUnderCursor(board)) return;
  desktop_.LeftButtonDown();
  desktop_.LeftButtonUp();
}

}  // namespace zembrin
