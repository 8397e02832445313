// The top-level windows as the program asks for them on every tick: the list front to back, each
// window's title, full-screen state and existence, and the active window. Each answer is kept and
// read from the server again only after an event says it may have changed.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop.h"

namespace zembrin {

class X11WindowCache {
 public:
  explicit X11WindowCache(Display* display);

  // The events that make answers stale: a property of the root or of a listed window changed; a
  // listed window was destroyed.
  void PropertyChanged(Window window, Atom atom);
  void Destroyed(Window window);

  std::vector<WindowId> TopLevelWindows();
  std::string Title(WindowId window);
  bool FullScreen(WindowId window);
  bool Exists(WindowId window);
  WindowId Active();
  // Hears the changes of a window that may not be listed yet (the board, named by the program):
  // its properties, its end and the focus.
  void Hear(WindowId window);
  // Whether the window is in the list as last read.
  bool Listed(WindowId window) const { return listed_.count(window) > 0; }

 private:
  struct ListedWindow {
    bool destroyed = false;
    bool title_known = false;
    std::string title;
    bool state_known = false;
    bool full_screen = false;
  };
  // Hears the changes of the windows newly in the list and forgets those no longer in it.
  void WatchListed();
  std::string ReadTitle(WindowId window);
  bool ReadFullScreen(WindowId window);

  Display* display_;
  Atom active_atom_;
  Atom stacking_atom_;
  Atom client_list_atom_;
  Atom net_name_atom_;
  Atom state_atom_;
  Atom full_screen_atom_;
  std::vector<WindowId> windows_;  // front to back
  bool windows_stale_ = true;
  WindowId active_ = 0;
  bool active_stale_ = true;
  std::unordered_map<WindowId, ListedWindow> listed_;
};

}  // namespace zembrin
