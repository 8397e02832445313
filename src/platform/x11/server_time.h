// The X server's time now, for the requests to the window manager that carry the moment they were
// made: a window manager that keeps windows from stealing the focus weighs an activation by it,
// and takes one stamped 0 (CurrentTime) for a client's fault.
#pragma once

#include <X11/Xlib.h>

namespace zembrin {

// The server's time now, in its milliseconds, the clock its events are stamped with: the SYNC
// extension's SERVERTIME counter. It needs no event of the connection, so it serves a connection
// whose events the toolkit reads (Qt's) as well as one that reads its own. Three round trips: for
// a request made once in a while, such as an activation, not for a loop. CurrentTime (0) on a
// server without the counter.
Time ServerTime(Display* display);

}  // namespace zembrin
