#include "platform/qt/qt_stacking.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
// After Qt, whose names the X headers would otherwise hide.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace zembrin {

namespace {

Display* XDisplay() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                 : nullptr;
  return x11 != nullptr ? x11->display() : nullptr;
}

void SendToRoot(Display* display, Window window, Atom type, long a, long b, long c, long d) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = a;
  event.xclient.data.l[1] = b;
  event.xclient.data.l[2] = c;
  event.xclient.data.l[3] = d;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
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
    std::vector<Atom> atoms;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
      if (type == XA_ATOM && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        atoms.assign(values, values + count);
      }
      XFree(data);
    }
    std::erase(atoms, above);
    if (on) atoms.push_back(above);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
  }
  SendToRoot(display, window, state, on ? 1 : 0, static_cast<long>(above), 0, 1);
  XFlush(display);
}

void MoveOnScreen(QWidget& widget, QPoint place) {
  Display* display = XDisplay();
  if (display == nullptr) return;
  XMoveWindow(display, static_cast<Window>(widget.winId()), place.x(), place.y());
  XFlush(display);
}

void BringToFront(QWidget& widget) {
  Display* display = XDisplay();
  widget.raise();
  widget.activateWindow();
  if (display == nullptr) return;
  const Window window = static_cast<Window>(widget.winId());
  SendToRoot(display, window, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 2, CurrentTime,
             0, 0);
  XFlush(display);
}

}  // namespace zembrin
