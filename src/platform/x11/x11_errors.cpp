#include "platform/x11/x11_errors.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/toolkit/failure.h"

namespace zembrin {

namespace {
thread_local int trapped_errors = 0;
thread_local int first_error_code = 0;

int CountError(Display*, XErrorEvent* error) {
  if (trapped_errors++ == 0) first_error_code = error->error_code;
  return 0;
}
}  // namespace

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  trapped_errors = 0;
  previous_ = XSetErrorHandler(CountError);
}

XErrorTrap::~XErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool XErrorTrap::Failed() {
  XSync(display_, False);
  return trapped_errors > 0;
}

std::string XErrorTrap::Failure(const std::string& request) {
  if (!Failed()) return {};
  // X's text for an error starts with its name: "BadWindow (invalid Window parameter)".
  char text[256] = {};
  XGetErrorText(display_, first_error_code, text, sizeof text);
  std::string name = text;
  name = name.substr(0, name.find(' '));
  if (name.empty()) name = "error " + std::to_string(first_error_code);
  return request + " failed: " + name;
}

void XErrorTrap::Check(const std::string& request) {
  const std::string failure = Failure(request);
  if (!failure.empty()) throw TickFailure(failure);
}

std::string Utf8Property(Display* display, WindowId window, const char* name) {
  XErrorTrap trap(display);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  const int status = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0,
                                        1 << 16, False, XInternAtom(display, "UTF8_STRING", False),
                                        &type, &format, &count, &after, &data);
  if (status == Success && !trap.Failed() && data != nullptr && format == 8) {
    text.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return text;
}

std::string Latin1Property(Display* display, WindowId window, Atom property) {
  XErrorTrap trap(display);
  XTextProperty value{};
  std::string text;
  if (XGetTextProperty(display, window, &value, property) != 0 && !trap.Failed() &&
      value.value != nullptr) {
    text.assign(reinterpret_cast<const char*>(value.value), value.nitems);
  }
  if (value.value != nullptr) XFree(value.value);
  return text;
}

}  // namespace zembrin
