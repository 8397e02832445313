#include "platform/qt/qt_stacking.h"

#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QWidget>
// After Qt, whose names the X headers would otherwise hide.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/ewmh.h"
#include "platform/x11/server_time.h"
#include "platform/x11/x11_errors.h"

namespace zembrin {

Display* OwnWindowsDisplay() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->display() : nullptr;
}

namespace {

Display* XDisplay() { return OwnWindowsDisplay(); }

// The server's time now, as a request to the window manager carries it.
long Now(Display* display) { return static_cast<long>(ServerTime(display)); }

// The frame extents the window manager has set on the window, when it has.
bool ReadFrameExtents(Display* display, Window window, FrameExtents& extents) {
  const std::vector<unsigned long> values =
      PropertyItemsIfThere(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  if (values.size() != 4) return false;
  extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
             static_cast<int>(values[3])};
  return true;
}

// What the code here has asked of the window manager for one window, and learnt from it.
struct StackingState {
  // The full-screen window it was last made to stand in front of; 0 for none.
  WindowId in_front_of = 0;
  // Whether the window was made a dialog to stand in front of it.
  bool made_dialog = false;
  // Whether the window was out of the task bar before it stood in front of the board.
  bool skipped_task_bar = false;
  // Whether the window has taken the focus once to come in front of the board it stands by.
  bool raised_once = false;
  // Whether the window, not mapped yet, has asked the window manager for its frame.
  bool frame_asked = false;
};

// The state of each window that has any, until the window is destroyed. The map itself is never
// destroyed: a window may go after the program's statics.
std::map<const QWidget*, StackingState>& States() {
  static auto* const states = new std::map<const QWidget*, StackingState>;
  return *states;
}

StackingState& StateOf(QWidget& widget) {
  auto [entry, added] = States().try_emplace(&widget);
  if (added) {
    // The window's address may serve a new window once it is gone: its state goes with it.
    const QWidget* key = &widget;
    QObject::connect(&widget, &QObject::destroyed, [key] { States().erase(key); });
  }
  return entry->second;
}

// The layers of the GNOME window-manager hints that icewm keeps: a window kept above, and the
// layer above every other, full-screen windows included.
constexpr long kLayerOnTop = 6;
constexpr long kLayerAboveAll = 15;

// Whether the window manager names `feature` among those it supports.
bool Supported(Display* display, const char* feature) {
  const std::vector<unsigned long> features =
      PropertyItemsIfThere(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
  return std::ranges::find(features, XInternAtom(display, feature, False)) != features.end();
}

// Whether the window manager running names itself Openbox.
bool WindowManagerIsOpenbox(Display* display) {
  const std::vector<unsigned long> check = PropertyItemsIfThere(
      display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  return !check.empty() && Utf8Property(display, check.front(), "_NET_WM_NAME") == "Openbox";
}

}  // namespace

void KeepAbove(QWidget& widget, bool on) {
  Display* display = XDisplay();
  if (display == nullptr) return;
  const Window window = static_cast<Window>(widget.winId());
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  if (!widget.isVisible()) {
    // A withdrawn window: the window manager reads the state when the window is mapped.
    std::vector<Atom> atoms = PropertyItemsIfThere(display, window, "_NET_WM_STATE", XA_ATOM, 64);
    std::erase(atoms, above);
    if (on) atoms.push_back(above);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
  }
  SendToRoot(display, window, "_NET_WM_STATE", on ? 1 : 0, static_cast<long>(above), 0, 1);
  XFlush(display);
}

void StandInFrontOf(QWidget& widget, WindowId board) {
  Display* display = XDisplay();
  if (display == nullptr) return;
  StackingState& state = StateOf(widget);
  const WindowId before = state.in_front_of;
  if (before == board) return;
  state.in_front_of = board;
  state.raised_once = false;
  const Window window = static_cast<Window>(widget.winId());
  const Atom skip_taskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  if (board != 0 && before == 0) {
    const std::vector<unsigned long> states =
        PropertyItemsIfThere(display, window, "_NET_WM_STATE", XA_ATOM, 64);
    state.skipped_task_bar = std::ranges::count(states, skip_taskbar) > 0;
  }
  // An ordinary window is a dialog of the board meanwhile, since one window manager (metacity)
  // puts only a window of a transient type in its owner's layer. The type comes before the owner:
  // that window manager lifts a window into its owner's layer only as it learns of the owner.
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  std::vector<Atom> types = PropertyItemsIfThere(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  const bool ordinary =
      types.empty() || types.front() == XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
  if (board != 0 && ordinary) {
    types.insert(types.begin(), dialog);
    state.made_dialog = true;
  } else if (board == 0 && state.made_dialog && !types.empty() && types.front() == dialog) {
    types.erase(types.begin());
    state.made_dialog = false;
  } else {
    types.clear();
  }
  if (!types.empty()) {
    XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(types.data()),
                    static_cast<int>(types.size()));
  }
  if (board != 0) {
    XSetTransientForHint(display, window, static_cast<Window>(board));
  } else {
    XDeleteProperty(display, window, XA_WM_TRANSIENT_FOR);
  }
  SendToRoot(display, window, "_WIN_LAYER", board != 0 ? kLayerAboveAll : kLayerOnTop,
             Now(display));
  if (board == 0) {
    // A window manager (xfwm4) leaves a window that was transient out of the task bar and in the
    // layer it had then: the window takes its task-bar entry back, unless it had none, and asks
    // again to be kept above, which puts it back in the layer of the windows kept above.
    if (!state.skipped_task_bar) {
      SendToRoot(display, window, "_NET_WM_STATE", 0, static_cast<long>(skip_taskbar), 0, 1);
    }
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    SendToRoot(display, window, "_NET_WM_STATE", 0, static_cast<long>(above), 0, 1);
    SendToRoot(display, window, "_NET_WM_STATE", 1, static_cast<long>(above), 0, 1);
  }
  XFlush(display);
}

void KeepInFrontOfBoard(QWidget& widget) {
  Display* display = XDisplay();
  StackingState& state = StateOf(widget);
  const auto board = static_cast<Window>(state.in_front_of);
  if (display == nullptr || board == 0 || state.raised_once) return;
  const Window root = DefaultRootWindow(display);
  const Window window = static_cast<Window>(widget.winId());
  if (PropertyValueIfThere(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW) != board) return;
  // The stacking list runs from the bottom to the top.
  const std::vector<unsigned long> stacking =
      PropertyItemsIfThere(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW, 1 << 16);
  const auto at_board = std::ranges::find(stacking, board);
  const auto at_window = std::ranges::find(stacking, window);
  if (at_board == stacking.end() || at_window == stacking.end() || at_window > at_board) return;
  // One window manager (xfwm4) puts a window in the layer of its full-screen owner only when the
  // owner gets the focus: the window takes the focus for a moment and gives it back to the board.
  state.raised_once = true;
  const long now = Now(display);
  SendToRoot(display, window, "_NET_ACTIVE_WINDOW", 2, now);
  SendToRoot(display, board, "_NET_ACTIVE_WINDOW", 2, now);
  XFlush(display);
}

void AfterMinimisedByWindowManager(QWidget& widget) {
  Display* display = XDisplay();
  const auto board = static_cast<Window>(StateOf(widget).in_front_of);
  if (display == nullptr || board == 0) return;
  StandInFrontOf(widget, 0);
  // A window manager (openbox) minimises a window's owner together with it: the board, which the
  // user did not minimise, is shown again.
  const bool board_minimised =
      PropertyValueIfThere(display, board, "WM_STATE", XInternAtom(display, "WM_STATE", False)) ==
      IconicState;
  if (board_minimised) SendToRoot(display, board, "_NET_ACTIVE_WINDOW", 2, Now(display));
  XFlush(display);
}

void MoveOnScreen(QWidget& widget, QPoint place) {
  Display* display = XDisplay();
  if (display == nullptr) return;
  XMoveWindow(display, static_cast<Window>(widget.winId()), place.x(), place.y());
  XFlush(display);
}

QPoint ClientAreaOnScreen(QWidget& widget) {
  Display* display = XDisplay();
  if (display == nullptr) return {};
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display, static_cast<Window>(widget.winId()), DefaultRootWindow(display), 0,
                        0, &x, &y, &child);
  return {x, y};
}

FrameExtents FrameOf(QWidget& widget) {
  FrameExtents extents;
  Display* display = XDisplay();
  if (display == nullptr) return extents;
  const Window window = static_cast<Window>(widget.winId());
  if (ReadFrameExtents(display, window, extents)) return extents;
  // A window not mapped yet: the window manager tells the frame it will put around it, once
  // asked. It answers within a few milliseconds; one that has not answered in a quarter of a
  // second is taken to put none.
  StackingState& state = StateOf(widget);
  if (widget.isVisible() || state.frame_asked ||
      !Supported(display, "_NET_REQUEST_FRAME_EXTENTS")) {
    return extents;
  }
  state.frame_asked = true;
  SendToRoot(display, window, "_NET_REQUEST_FRAME_EXTENTS", 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  do {
    XSync(display, False);
    if (ReadFrameExtents(display, window, extents)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < end);
  return extents;
}

void RefuseMinimiseAndMaximise(QWidget& widget) {
  Display* display = XDisplay();
  if (display == nullptr || !WindowManagerIsOpenbox(display)) return;
  const Window window = static_cast<Window>(widget.winId());
  const Atom toolbar = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLBAR", False);
  std::vector<Atom> types = PropertyItemsIfThere(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  if (!types.empty() && types.front() == toolbar) return;
  types.insert(types.begin(), toolbar);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(types.data()),
                  static_cast<int>(types.size()));
}

void BringToFront(QWidget& widget) {
  Display* display = XDisplay();
  widget.raise();
  widget.activateWindow();
  if (display == nullptr) return;
  const Window window = static_cast<Window>(widget.winId());
  SendToRoot(display, window, "_NET_ACTIVE_WINDOW", 2, Now(display));
  XFlush(display);
}

}  // namespace zembrin
