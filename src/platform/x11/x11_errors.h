// Checked access to X: an error trap around calls on windows that may vanish at any moment, and
// the text properties the window list needs.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/desktop.h"

namespace zembrin {

// While a trap lives, the X errors of the requests sent through it on its connection are counted
// instead of ending the program; others go to the handler in place before. Traps nest: an error
// counts in the innermost trap that sent its request. A trap costs no round trip when its last
// request brought an answer, and one otherwise.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  // Waits for the answers to the requests sent so far, and tells whether any call failed.
  bool Failed();
  // Empty when no call failed; otherwise "<request> failed: <the first error's name>", such as
  // "XGetWindowProperty _NET_WM_STATE on window 0x1a00003 failed: BadWindow".
  std::string Failure(const std::string& request);
  // Throws TickFailure with Failure(request) when a call failed.
  void Check(const std::string& request);

 private:
  static int CountError(Display* display, XErrorEvent* error);
  void AwaitAnswers();

  Display* display_;
  unsigned long first_request_;
  XErrorTrap* outer_;
  int errors_ = 0;
  int first_error_code_ = 0;
};

// A UTF8_STRING property, or the empty text.
std::string Utf8Property(Display* display, WindowId window, const char* name);
// A STRING property such as WM_NAME, or the empty text.
std::string Latin1Property(Display* display, WindowId window, Atom property);

}  // namespace zembrin
