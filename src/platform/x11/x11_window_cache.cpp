#include "platform/x11/x11_window_cache.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/x11/ewmh.h"
#include "platform/x11/x11_errors.h"

namespace zembrin {

namespace {

// What the desktop hears of a top-level window: its properties, its end and the focus.
constexpr long kHeard = PropertyChangeMask | StructureNotifyMask | FocusChangeMask;

}  // namespace

X11WindowCache::X11WindowCache(Display* display)
    : display_(display),
      active_atom_(XInternAtom(display, "_NET_ACTIVE_WINDOW", False)),
      stacking_atom_(XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False)),
      client_list_atom_(XInternAtom(display, "_NET_CLIENT_LIST", False)),
      net_name_atom_(XInternAtom(display, "_NET_WM_NAME", False)),
      state_atom_(XInternAtom(display, "_NET_WM_STATE", False)),
      full_screen_atom_(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)) {}

void X11WindowCache::PropertyChanged(Window window, Atom atom) {
  if (window == DefaultRootWindow(display_)) {
    if (atom == active_atom_) {
      // Read as soon as it changes, before any key pressed after the change is read.
      active_stale_ = true;
      static_cast<void>(Active());
    } else if (atom == stacking_atom_ || atom == client_list_atom_) {
      windows_stale_ = true;
    }
    return;
  }
  auto it = listed_.find(window);
  if (it == listed_.end()) return;
  if (atom == net_name_atom_ || atom == XA_WM_NAME) it->second.title_known = false;
  if (atom == state_atom_) it->second.state_known = false;
}

void X11WindowCache::Destroyed(Window window) {
  auto it = listed_.find(window);
  if (it != listed_.end()) it->second.destroyed = true;
}

WindowId X11WindowCache::Active() {
  if (active_stale_) {
    active_stale_ = false;
    active_ = PropertyValueIfThere(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW",
                                   XA_WINDOW);
  }
  return active_;
}

std::vector<WindowId> X11WindowCache::TopLevelWindows() {
  if (windows_stale_) {
    windows_stale_ = false;
    std::vector<WindowId> windows;
    for (const char* list : {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST"}) {
      const std::vector<unsigned long> listed =
          PropertyItemsIfThere(display_, DefaultRootWindow(display_), list, XA_WINDOW, 1 << 16);
      windows.assign(listed.begin(), listed.end());
      if (!windows.empty()) break;
    }
    // The stacking list runs from the bottom to the top: front to back is the other way round.
    std::reverse(windows.begin(), windows.end());
    windows_ = std::move(windows);
    WatchListed();
  }
  return windows_;
}

void X11WindowCache::Hear(WindowId window) {
  XErrorTrap trap(display_);
  XSelectInput(display_, window, kHeard);
}

void X11WindowCache::WatchListed() {
  std::unordered_map<WindowId, ListedWindow> listed;
  for (WindowId window : windows_) {
    auto known = listed_.find(window);
    if (known != listed_.end() && !known->second.destroyed) {
      listed.insert(*known);
      continue;
    }
    // Its name changes, its end and the focus coming to it or leaving it are heard from now on;
    // one that is gone already is known so.
    XErrorTrap trap(display_);
    XSelectInput(display_, window, kHeard);
    listed[window].destroyed = trap.Failed();
  }
  listed_ = std::move(listed);
}

std::string X11WindowCache::ReadTitle(WindowId window) {
  std::string title = Utf8Property(display_, window, "_NET_WM_NAME");
  if (title.empty()) title = Latin1Property(display_, window, XA_WM_NAME);
  return title;
}

std::string X11WindowCache::Title(WindowId window) {
  auto it = listed_.find(window);
  if (it == listed_.end()) return ReadTitle(window);
  ListedWindow& listed = it->second;
  if (listed.destroyed) return "";
  if (!listed.title_known) {
    // Known from here on, until a name property changes after this read.
    listed.title_known = true;
    listed.title = ReadTitle(window);
  }
  return listed.title;
}

bool X11WindowCache::ReadFullScreen(WindowId window) {
  return std::ranges::count(PropertyItemsIfThere(display_, window, "_NET_WM_STATE", XA_ATOM, 64),
                            full_screen_atom_) > 0;
}

bool X11WindowCache::FullScreen(WindowId window) {
  auto it = listed_.find(window);
  if (it == listed_.end()) return ReadFullScreen(window);
  ListedWindow& listed = it->second;
  if (listed.destroyed) return false;
  if (!listed.state_known) {
    // Known from here on, until the state changes after this read.
    listed.state_known = true;
    listed.full_screen = ReadFullScreen(window);
  }
  return listed.full_screen;
}

bool X11WindowCache::Exists(WindowId window) {
  if (window == 0) return false;
  auto it = listed_.find(window);
  if (it != listed_.end()) return !it->second.destroyed;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  const Status ok = XGetWindowAttributes(display_, window, &attributes);
  return ok != 0 && !trap.Failed();
}

}  // namespace zembrin
