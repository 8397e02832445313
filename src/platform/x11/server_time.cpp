#include "platform/x11/server_time.h"

#include <X11/extensions/sync.h>

#include <cstdint>
#include <cstring>

namespace zembrin {

Time ServerTime(Display* display) {
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (XSyncQueryExtension(display, &event_base, &error_base) == False ||
      XSyncInitialize(display, &major, &minor) == False) {
    return CurrentTime;
  }
  // The counter's id is the server's own, the same on every connection; it is looked up each time
  // rather than kept for a connection that may end and give its address to another.
  int count = 0;
  XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
  XSyncCounter server_time = None;
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(counters[i].name, "SERVERTIME") == 0) server_time = counters[i].counter;
  }
  if (counters != nullptr) XSyncFreeSystemCounterList(counters);
  XSyncValue value;
  if (server_time == None || XSyncQueryCounter(display, server_time, &value) == False) {
    return CurrentTime;
  }
  // The counter runs on past 32 bits; event times are its low 32 bits.
  return static_cast<Time>(static_cast<std::uint32_t>(XSyncValueLow32(value)));
}

}  // namespace zembrin
