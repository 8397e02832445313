// Whether the program's press may go to the board now that the cursor stands on the board's
// client area, when the desktop has found another client holding the pointer grabbed. A press made
// then goes to the grabbing window, not to the one under the cursor.
//
// The board's client may keep a grab of its own for a moment after the program's release (a
// browser holds it until it has read the release): that grab is the board's, and the next stroke
// goes on into it. Any other client's grab takes the pointer away from the window it stood in,
// and the server tells the windows it leaves with crossing events in grab mode, in order with
// everything else; such a grab gets no press, however long it lasts and whenever it began, until
// the pointer is seen free or crossing events say the grab ended. A grab no crossing told of is
// the board's only while the program's last press went to the board, no check has held a press
// back and no user pressed a button since, and for a moment after the release of the program's
// last press made while the pointer was free.
#pragma once

#include <cstdint>

#include "platform/desktop.h"

namespace zembrin {

class PressGuard {
 public:
  using Millis = std::int64_t;
  // How long after the program's release a grab that no crossing event explained may still be
  // the board's hold.
  static constexpr Millis kHoldMoment = 250;

  // Facts, in the order the server made them. A grab took the pointer away from the window it
  // stood in (a crossing in grab mode to a window outside it); a grab ended (a crossing in
  // ungrab mode).
  void GrabTookPointerAway() { taken_away_ = true; }
  void GrabEnded() { taken_away_ = false; }
  // A button of the user's went down: a grab from now on is none of the program's press.
  void UserPressed() { pressed_on_ = 0; }
  // The program's press went down (on the window the last check let it through for, if any); and
  // its release, at `now`.
  void ProgramPressed();
  void ProgramReleased(Millis now);

  // The check right before a press: the cursor stands on `window`'s client area, and
  // `grabbed_by_another` tells whether a client other than the program holds the pointer grabbed
  // now. Whether the press may go.
  bool MayPress(WindowId window, bool grabbed_by_another, Millis now);

 private:
  WindowId cleared_ = 0;       // the window the last check let a press through for
  WindowId pressed_on_ = 0;    // the window the program's last press went to
  bool cleared_free_ = false;  // and found the pointer free
  bool pressed_free_ = false;  // the program's last press was made while the pointer was free
  bool held_ = false;          // the program's press is down
  Millis released_at_ = 0;
  bool taken_away_ = false;
};

}  // namespace zembrin
