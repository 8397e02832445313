// Which part of the X screen is "the screen" for the program: the primary monitor.
#pragma once

#include <vector>

#include "platform/desktop.h"

namespace zembrin {

struct Monitor {
  ScreenRect rect;
  bool primary = false;
};

// The primary monitor among `monitors`, or `whole` (the whole X screen) when none is primary or
// the primary one is empty.
ScreenRect PrimaryMonitor(const std::vector<Monitor>& monitors, const ScreenRect& whole);

}  // namespace zembrin
