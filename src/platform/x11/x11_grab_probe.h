// Asks the server whether a client other than the program holds the pointer or the keyboard
// grabbed now: one round trip.
#pragma once

#include <X11/Xlib.h>

namespace zembrin {

class X11GrabProbe {
 public:
  // Asks through `display` until told the connection of the program's own windows.
  explicit X11GrabProbe(Display* display);
  ~X11GrabProbe();
  X11GrabProbe(const X11GrabProbe&) = delete;
  X11GrabProbe& operator=(const X11GrabProbe&) = delete;

  // The connection of the program's own windows: their grabs are the program's, not another's.
  void SetOwnConnection(Display* own) { own_ = own; }
  bool HasOwnConnection() const { return own_ != nullptr; }
  bool PointerGrabbedByAnother() { return GrabbedByAnother(true); }
  bool KeyboardGrabbedByAnother() { return GrabbedByAnother(false); }

 private:
  bool GrabbedByAnother(bool pointer);

  Display* display_;
  Display* own_ = nullptr;
  // A window that is never shown: a grab of it fails, as another program's grab when there is
  // one, else as not shown, and never succeeds.
  Window unshown_ = 0;
};

}  // namespace zembrin
