/*
 * Reads window properties as lists of 32-bit items and sends client messages to the root window.
 * The three readers build on each other: PropertyItems throws when the request fails,
 * PropertyItemsIfThere turns that failure into an empty list, and PropertyValueIfThere reduces the
 * list to one value.
 */
#include "platform/x11/ewmh.h"

#include <cstdio>

#include "platform/toolkit/failure.h"
#include "platform/x11/x11_errors.h"

namespace zembrin {

std::string PropertyRequest(const char* request, const char* name, Window window) {
  char id[32] = {};
  std::snprintf(id, sizeof id, "0x%lx", window);
  return std::string(request) + " " + name + " on window " + id;
}

std::vector<unsigned long> PropertyItems(Display* display, Window window, const char* name,
                                         Atom type, long most) {
  XErrorTrap trap(display);
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // Items of 32 bits come as longs.
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False, type,
                         &actual, &format, &count, &after, &data) == Success &&
      data != nullptr && actual == type && format == 32) {
    // Xlib stores each 32-bit item in an unsigned long, even where that is 64 bits wide, so the
    // data must not be read as 32-bit integers.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  // Freed before the check below, which may throw and would otherwise leak the data.
  if (data != nullptr) XFree(data);
  trap.Check(PropertyRequest("XGetWindowProperty", name, window));
  return items;
}

std::vector<unsigned long> PropertyItemsIfThere(Display* display, Window window, const char* name,
                                                Atom type, long most) {
  std::vector<unsigned long> items;
  // When the read throws, the assignment does not happen and the list stays empty.
  SkipFailure([&] { items = PropertyItems(display, window, name, type, most); });
  return items;
}

unsigned long PropertyValueIfThere(Display* display, Window window, const char* name, Atom type) {
  const std::vector<unsigned long> items = PropertyItemsIfThere(display, window, name, type, 1);
  // A property holding 0 and an absent one look the same to the caller.
  return items.empty() ? 0 : items.front();
}

void SendToRoot(Display* display, Window window, const char* message, long a, long b, long c,
                long d) {
  // Zeroed, so the fifth data item, which is not set below, goes out as 0.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, message, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = a;
  event.xclient.data.l[1] = b;
  event.xclient.data.l[2] = c;
  event.xclient.data.l[3] = d;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace zembrin
