#include "platform/x11/x11_focus_watch.h"

#include "platform/input/key_state_model.h"
#include "platform/x11/x11_errors.h"
#include "platform/x11/x11_grab_probe.h"
#include "platform/x11/x11_window_cache.h"

namespace zembrin {

namespace {

// For XCheckIfEvent, which takes nothing from the queue when the answer is always no: notes
// whether an event that ends a keyboard grab waits in the queue.
Bool NoteUngrab(Display* /*display*/, XEvent* event, XPointer ended) {
  if ((event->type == FocusIn || event->type == FocusOut) && event->xfocus.mode == NotifyUngrab) {
    *reinterpret_cast<bool*>(ended) = true;
  }
  return False;
}

}  // namespace

X11FocusWatch::X11FocusWatch(Display* display, KeyStateModel& model, X11GrabProbe& grabs,
                             X11WindowCache& windows)
    : display_(display), model_(model), grabs_(grabs), windows_(windows) {}

void X11FocusWatch::Handle(const XFocusChangeEvent& event) {
  // A grab moves the focus to the grab window as far as the events say, and back as it ends: the
  // windows on the way from the one that has the focus hear it, with the grab's mode. Each of
  // them that we hear sends its own event; the first one tells.
  if (event.mode == NotifyGrab) {
    // The focus "moves" to the grab window: up to a window that holds it (out of it to an
    // ancestor, or into the ancestor from below), or across to another.
    const bool to_ancestor = event.type == FocusOut
                                 ? event.detail == NotifyAncestor || event.detail == NotifyVirtual
                                 : event.detail == NotifyInferior;
    if (!model_.KeyboardGrabbed()) GrabBegins(to_ancestor);
    return;
  }
  if (event.mode == NotifyUngrab) {
    model_.KeyboardGrabEnded();
    return;
  }
  // The focus moves, with or without a grab in force.
  if (event.detail == NotifyPointer) return;
  const Window root = DefaultRootWindow(display_);
  moved_since_ask_ = true;
  const WindowId focus = model_.Focus();
  if (event.type == FocusIn) {
    if (event.detail == NotifyPointerRoot || event.detail == NotifyDetailNone ||
        (event.window == root && event.detail == NotifyInferior)) {
      // To the root itself, to whatever is under the pointer, or to none.
      model_.FocusMoved(0);
    } else if (event.window != root &&
               (windows_.Listed(event.window) || (known_ && known_(event.window)))) {
      model_.FocusMoved(event.window);
    } else {
      // Into a window below the root, or one that is not a top-level window the desktop knows:
      // where, its own event tells if it is heard, or the server when asked.
      model_.FocusMoved(KeyStateModel::kFocusUnknown);
      lost_ = true;
    }
    return;
  }
  // Out of the root, for any window; out of another window, not into one inside it.
  const bool left = event.window == root
                        ? focus == 0
                        : event.detail != NotifyInferior &&
                              (focus == event.window || focus == KeyStateModel::kFocusUnknown);
  if (left) {
    model_.FocusMoved(KeyStateModel::kFocusUnknown);
    lost_ = true;
  }
}

void X11FocusWatch::GrabBegins(bool holds_the_focus_window) {
  bool another = true;
  if (grabs_.HasOwnConnection()) {
    // Who holds it is asked of the server, through the connection of the program's own windows.
    // Not another program's now: the program's own, unless it has ended already, which the
    // events the server sent before it answers our next request show. A grab that began and
    // ended before we read it is taken for another program's: its keys do not count.
    if (!grabs_.KeyboardGrabbedByAnother()) {
      XSync(display_, False);
      bool ended = false;
      XEvent unused;
      XCheckIfEvent(display_, &unused, NoteUngrab, reinterpret_cast<XPointer>(&ended));
      another = ended;
    }
  }
  model_.KeyboardGrabBegan(another, holds_the_focus_window);
}

WindowId X11FocusWatch::TopLevelOf(Window window) {
  const Window root = DefaultRootWindow(display_);
  XErrorTrap trap(display_);
  for (Window w = window; w != 0 && w != root;) {
    if (windows_.Listed(w) || (known_ && known_(w))) return w;
    Window parent = 0, tree_root = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, w, &tree_root, &parent, &children, &count)) break;
    if (children != nullptr) XFree(children);
    w = parent;
  }
  // No top-level window that the desktop knows by name: another program's.
  return window;
}

WindowId X11FocusWatch::Ask() {
  lost_ = false;
  moved_since_ask_ = false;
  const Window root = DefaultRootWindow(display_);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == None || focus == PointerRoot || focus == root) return 0;
  if (focus != selected_ && !windows_.Listed(focus)) {
    // The root hears a grab while the focus is the root, follows the pointer or is nowhere; a
    // listed window while the focus is in it; this one from now on.
    XErrorTrap trap(display_);
    XSelectInput(display_, focus, FocusChangeMask);
    selected_ = focus;
    // It may have moved on before the selection took hold: the answer is asked again below.
    XGetInputFocus(display_, &focus, &revert);
    if (focus == None || focus == PointerRoot || focus == root) return 0;
  }
  return TopLevelOf(focus);
}

void X11FocusWatch::Apply(WindowId focus) {
  if (moved_since_ask_) return;
  model_.FocusMoved(focus);
}

}  // namespace zembrin
