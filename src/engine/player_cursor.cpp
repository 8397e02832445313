#include "engine/player_cursor.h"

#include <algorithm>

namespace zembrin {

void PlayerCursor::Begin(ScreenPoint pen) {
  sent_.assign(1, pen);
  waits_ = 0;
}

void PlayerCursor::MoveTo(ScreenPoint to) {
  // A move to where the cursor was sent already changes nothing: the moves before stay the
  // ones to wait for.
  if (sent_.empty() || !(to == sent_.back())) {
    if (sent_.size() >= kMostKept) sent_.erase(sent_.begin());
    sent_.push_back(to);
  }
  desktop_.SetCursorPos(to.x, to.y);
}

bool PlayerCursor::Behind(ScreenPoint reading) {
  if (sent_.empty()) return false;
  const ScreenPoint to = sent_.back();
  if (reading == to) {
    // Got there: what came before is carried out.
    sent_.assign(1, to);
    waits_ = 0;
    return false;
  }
  if (!desktop_.WholeScreen().Contains(to.x, to.y)) return false;
  return std::find(sent_.begin(), sent_.end() - 1, reading) != sent_.end() - 1;
}

bool PlayerCursor::LastMoveWaits() {
  ScreenPoint at;
  if (!desktop_.GetCursorPos(at) || !Behind(at)) return false;
  if (waits_ >= kMostWaits) return false;
  ++waits_;
  return true;
}

}  // namespace zembrin
