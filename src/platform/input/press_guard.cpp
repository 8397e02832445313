#include "platform/input/press_guard.h"

namespace zembrin {

void PressGuard::ProgramPressed() {
  pressed_on_ = cleared_;
  pressed_free_ = pressed_on_ != 0 && cleared_free_;
  cleared_ = 0;
  held_ = true;
}

void PressGuard::ProgramReleased(Millis now) {
  // Only the release of a press made while the pointer was free starts the moment: one made into
  // a grab taken for the board's hold does not make that hold last longer.
  if (held_ && pressed_free_) released_at_ = now;
  held_ = false;
}

bool PressGuard::MayPress(WindowId window, bool grabbed_by_another, Millis now) {
  cleared_ = 0;
  if (window == 0) return false;
  if (!grabbed_by_another) {
    // Seen free: a grab found from now on is no hold of an earlier press.
    taken_away_ = false;
    pressed_on_ = 0;
    cleared_ = window;
    cleared_free_ = true;
    return true;
  }
  const bool boards_hold =
      !taken_away_ && pressed_on_ == window && (held_ || now - released_at_ <= kHoldMoment);
  // A press held back ends the hold: whatever grab is found from now on is not the board's.
  pressed_on_ = 0;
  if (!boards_hold) return false;
  pressed_on_ = window;
  cleared_ = window;
  cleared_free_ = false;
  return true;
}

}  // namespace zembrin
