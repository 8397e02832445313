#include "platform/x11/x11_errors.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/toolkit/failure.h"

namespace zembrin {

namespace {
// The traps of this thread, the innermost first, and the handler in place before the outermost.
thread_local XErrorTrap* innermost_trap = nullptr;
thread_local XErrorHandler handler_outside = nullptr;
}  // namespace

int XErrorTrap::CountError(Display* display, XErrorEvent* error) {
  for (XErrorTrap* trap = innermost_trap; trap != nullptr; trap = trap->outer_) {
    if (display != trap->display_ || error->serial < trap->first_request_) continue;
    if (trap->errors_++ == 0) trap->first_error_code_ = error->error_code;
    return 0;
  }
  return handler_outside != nullptr ? handler_outside(display, error) : 0;
}

XErrorTrap::XErrorTrap(Display* display)
    : display_(display), first_request_(NextRequest(display)), outer_(innermost_trap) {
  if (outer_ == nullptr) handler_outside = XSetErrorHandler(CountError);
  innermost_trap = this;
}

XErrorTrap::~XErrorTrap() {
  AwaitAnswers();
  innermost_trap = outer_;
  if (outer_ == nullptr) {
    XSetErrorHandler(handler_outside);
    handler_outside = nullptr;
  }
}

void XErrorTrap::AwaitAnswers() {
  // A trap whose last request brought an answer has heard of every error of its requests: the
  // server answers in order. Otherwise one round trip brings them.
  if (LastKnownRequestProcessed(display_) + 1 < NextRequest(display_)) XSync(display_, False);
}

bool XErrorTrap::Failed() {
  AwaitAnswers();
  return errors_ > 0;
}

std::string XErrorTrap::Failure(const std::string& request) {
  if (!Failed()) return {};
  // X's text for an error starts with its name: "BadWindow (invalid Window parameter)".
  char text[256] = {};
  XGetErrorText(display_, first_error_code_, text, sizeof text);
  std::string name = text;
  name = name.substr(0, name.find(' '));
  if (name.empty()) name = "error " + std::to_string(first_error_code_);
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
