// The window manager's conventions (EWMH and ICCCM): a window's property read as a list of 32-bit
// items (windows, atoms, cardinals), and a request sent to the window manager through the root.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace zembrin {

// Up to `most` items of `window`'s property `name` of type `type` (XA_WINDOW, XA_ATOM,
// XA_CARDINAL or the property's own); none when the window has no such property or holds it with
// another type or format. A request that fails, on a window gone meanwhile, throws TickFailure
// naming it: "XGetWindowProperty _NET_WM_STATE on window 0x1a00003 failed: BadWindow".
std::vector<unsigned long> PropertyItems(Display* display, Window window, const char* name,
                                         Atom type, long most = 4096);
// The same where a window that vanishes at any moment is a normal outcome: it holds none.
std::vector<unsigned long> PropertyItemsIfThere(Display* display, Window window, const char* name,
                                                Atom type, long most = 4096);
// The first item of such a property, 0 when there is none or the window is gone.
unsigned long PropertyValueIfThere(Display* display, Window window, const char* name, Atom type);

// The name of a request on a window's property, as a failure names it.
std::string PropertyRequest(const char* request, const char* name, Window window);

// Asks the window manager for `message` (an atom's name: _NET_ACTIVE_WINDOW, _NET_WM_STATE, ...)
// about `window`: a client message of 32-bit items sent to the root window with the masks window
// managers listen on (SubstructureRedirect and SubstructureNotify).
void SendToRoot(Display* display, Window window, const char* message, long a, long b = 0,
                long c = 0, long d = 0);

}  // namespace zembrin
