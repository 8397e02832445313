/*
 * Takes the first primary monitor that has an area, otherwise the whole screen.
 */
#include "platform/x11/primary_monitor.h"

namespace zembrin {

ScreenRect PrimaryMonitor(const std::vector<Monitor>& monitors, const ScreenRect& whole) {
  for (const Monitor& m : monitors) {
    if (m.primary && m.rect.width > 0 && m.rect.height > 0) return m.rect;
  }
  return whole;
}

}  // namespace zembrin
