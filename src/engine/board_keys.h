// Whether the keys the program sends now reach the board: the board is the active window, and no
// other program holds the keyboard grabbed (a menu, a password prompt), which would take them.
#pragma once

#include "platform/desktop.h"

namespace zembrin {

inline bool BoardGetsKeys(Desktop& desktop, WindowId board) {
  return board != 0 && desktop.ForegroundWindow() == board && !desktop.KeyboardGrabbedByAnother();
}

}  // namespace zembrin
