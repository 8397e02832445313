#include "platform/x11/x11_grab_probe.h"

namespace zembrin {

X11GrabProbe::X11GrabProbe(Display* display) : display_(display) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  unshown_ = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                           CopyFromParent, CWOverrideRedirect, &attributes);
  // Made before the connection of the program's own windows names it.
  XSync(display, False);
}

X11GrabProbe::~X11GrabProbe() { XDestroyWindow(display_, unshown_); }

bool X11GrabProbe::GrabbedByAnother(bool pointer) {
  // A grab of a window that is not shown: the server answers that another client holds the device
  // grabbed before it looks at the window, and a grab of the asking client's own is no other's.
  // So the grab never takes hold, and no window hears of it. Asked through the connection of the
  // program's own windows, their grabs are the program's.
  Display* asking = own_ != nullptr ? own_ : display_;
  const int status =
      pointer ? XGrabPointer(asking, unshown_, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                             CurrentTime)
              : XGrabKeyboard(asking, unshown_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (status == GrabSuccess) {
    // A server that would grab a window not shown: let go at once.
    if (pointer) {
      XUngrabPointer(asking, CurrentTime);
    } else {
      XUngrabKeyboard(asking, CurrentTime);
    }
    XFlush(asking);
  }
  return status == AlreadyGrabbed || status == GrabFrozen;
}

}  // namespace zembrin
