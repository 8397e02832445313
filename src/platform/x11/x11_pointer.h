// One reading of the pointer from the server: where it stands on the screen, the top-level window
// it stands in and the buttons down. One round trip.
#pragma once

#include <X11/Xlib.h>

#include "platform/desktop.h"

namespace zembrin {

struct PointerReading {
  ScreenPoint point;
  Window top_level = 0;  // 0: the root itself
  unsigned buttons = 0;  // Button1Mask ...
};

// False when the server could not say (the pointer on another screen).
bool ReadPointer(Display* display, PointerReading& reading);

}  // namespace zembrin
