#include "platform/x11/x11_hover_watch.h"

#include <X11/extensions/XInput2.h>

#include "platform/x11/x11_errors.h"
#include "platform/x11/x11_pointer.h"

namespace zembrin {


X11HoverWatch::X11HoverWatch(Display* display, X11Crossings& crossings)
    : display_(display), crossings_(crossings) {}

void X11HoverWatch::HearMotion(bool on) {
  hearing_motion_ = on;
  crossings_.SelectRoot(on);
}

void X11HoverWatch::RawMotion() {
  known_ = false;
  if (hearing_motion_) HearMotion(false);
}

void X11HoverWatch::Left(Window window, bool inferior) {
  // Into a window inside the same top-level window, the pointer stays over that window.
  if (!inferior || window == DefaultRootWindow(display_)) known_ = false;
}

bool X11HoverWatch::HoverPos(ScreenPoint& point) {
  if (!known_) {
    // Motion heard from before the question on: one that comes while it is answered is not lost.
    if (!hearing_motion_) HearMotion(true);
    PointerReading reading;
    if (!ReadPointer(display_, reading)) return false;
    hover_ = reading.point;
    known_ = true;
    const Window top_level = reading.top_level;
    if (top_level != top_level_) {
      // Its leaving is heard from now on. Asked again once heard, for the pointer may have left
      // meanwhile.
      top_level_ = top_level;
      crossings_.SetPointerWindow(top_level);
      if (!ReadPointer(display_, reading) || reading.top_level != top_level) known_ = false;
      hover_ = reading.point;
    }
  }
  point = hover_;
  return true;
}

void X11Crossings::SelectRoot(bool motion) {
  // Raw presses and releases of the master devices, which carry those of every keyboard and
  // pointer attached to them, the XTest devices included, once each; whatever window has the
  // focus and whoever grabs. And the pointer leaving the root for a window on it.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  if (motion) XISetMask(bits, XI_RawMotion);
  XISetMask(bits, XI_Leave);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
}

void X11Crossings::Set(Window& slot, Window window) {
  if (slot == window) return;
  const Window old = slot;
  slot = window;
  if (old != 0) Select(old);
  if (window != 0) Select(window);
}

void X11Crossings::Select(Window window) {
  // The pointer entering and leaving the window, with the mode that tells a grab taking it away.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  if (window == pointer_window_ || window == board_) {
    XISetMask(bits, XI_Enter);
    XISetMask(bits, XI_Leave);
  }
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
  XErrorTrap trap(display_);
  XISelectEvents(display_, window, &mask, 1);
}

}  // namespace zembrin
