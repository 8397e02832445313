// Checked access to X: an error trap around calls on windows that may vanish at any moment, and
// the text properties the window list needs.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/desktop.h"

namespace zembrin {

// While a trap lives, X errors are counted instead of ending the program.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  // Sends what is queued, waits for the answers, and tells whether any call failed.
  bool Failed();
  // Empty when no call failed; otherwise "<request> failed: <the first error's name>", such as
  // "XGetWindowProperty _NET_WM_STATE on window 0x1a00003 failed: BadWindow".
  std::string Failure(const std::string& request);
  // Throws TickFailure with Failure(request) when a call failed.
  void Check(const std::string& request);

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

// A UTF8_STRING property, or the empty text.
std::string Utf8Property(Display* display, WindowId window, const char* name);
// A STRING property such as WM_NAME, or the empty text.
std::string Latin1Property(Display* display, WindowId window, Atom property);

}  // namespace zembrin
