#include "engine/player_cursor.h"

namespace zembrin {

void PlayerCursor::Begin(ScreenPoint pen) { from_ = to_ = pen; }

void PlayerCursor::MoveTo(ScreenPoint to) {
  // A move to where the cursor was sent already changes nothing: the move before stays the one
  // to wait for.
  if (!(to == to_)) {
    from_ = to_;
    to_ = to;
  }
  desktop_.SetCursorPos(to.x, to.y);
}

bool PlayerCursor::Behind(ScreenPoint reading) {
  if (from_ == to_ || !desktop_.WholeScreen().Contains(to_.x, to_.y)) return false;
  return reading == from_;
}

bool PlayerCursor::LastMoveWaits() {
  ScreenPoint at;
  return desktop_.GetCursorPos(at) && Behind(at);
}

}  // namespace zembrin
