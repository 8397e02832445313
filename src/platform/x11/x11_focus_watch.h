// Follows the keyboard focus and the keyboard grabs from the focus events the server sends in
// order with the key events, and tells the key-state model: where the focus went, and which grab
// began or ended and whose it is. The desktop hears the focus events of the root, of every listed
// window and of the window that has the focus, wherever it is.
#pragma once

#include <X11/Xlib.h>

#include <functional>

#include "platform/desktop.h"

namespace zembrin {

class KeyStateModel;
class X11GrabProbe;
class X11WindowCache;

class X11FocusWatch {
 public:
  X11FocusWatch(Display* display, KeyStateModel& model, X11GrabProbe& grabs,
                X11WindowCache& windows);

  // The top-level windows that count as one with the focus: the board, the program's own.
  void SetKnownWindow(std::function<bool(WindowId)> known) { known_ = std::move(known); }

  // A FocusIn or FocusOut event.
  void Handle(const XFocusChangeEvent& event);
  // Whether the focus went to a window no event names: the desktop then asks where it is.
  bool Lost() const { return lost_; }
  // Where the focus is now, asked of the server (its top-level window, 0 for none); its events
  // are heard from the answer on. The answer holds after the events read before it.
  WindowId Ask();
  // Takes an answer of Ask as the focus, unless a focus event read since has told otherwise.
  void Apply(WindowId focus);

 private:
  // A grab begins, of a window that holds the one that had the focus or not.
  void GrabBegins(bool holds_the_focus_window);
  // The listed, known or unknown top-level window holding `window`.
  WindowId TopLevelOf(Window window);

  Display* display_;
  KeyStateModel& model_;
  X11GrabProbe& grabs_;
  X11WindowCache& windows_;
  std::function<bool(WindowId)> known_;
  bool lost_ = true;
  // A focus event read since the last Ask.
  bool moved_since_ask_ = false;
  // The window that had the focus at the last Ask, heard because it is selected.
  Window selected_ = 0;
};

}  // namespace zembrin
