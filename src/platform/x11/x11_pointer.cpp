#include "platform/x11/x11_pointer.h"

namespace zembrin {

bool ReadPointer(Display* display, PointerReading& reading) {
  Window root = 0, child = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy,
                     &mask)) {
    return false;
  }
  reading = PointerReading{{rx, ry}, child, mask};
  return true;
}

}  // namespace zembrin
