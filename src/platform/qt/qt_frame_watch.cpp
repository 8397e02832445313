#include "platform/qt/qt_frame_watch.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include "platform/qt/qt_stacking.h"
#include "platform/x11/x11_errors.h"

namespace zembrin {

namespace {
Display* XDisplay() { return OwnWindowsDisplay(); }
}  // namespace

unsigned long WatchFrameOf(QWidget& widget) {
  Display* display = XDisplay();
  if (display == nullptr) return 0;
  XErrorTrap trap(display);
  const Window root = DefaultRootWindow(display);
  Window window = static_cast<Window>(widget.winId());
  // Up from the window to the root's child that holds it. One round trip a level.
  for (int depth = 0; depth < 16; ++depth) {
    Window at_root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &at_root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    if (parent == 0 || parent == root) break;
    window = parent;
  }
  if (window == static_cast<Window>(widget.winId())) return 0;
  XSelectInput(display, window, StructureNotifyMask);
  XFlush(display);
  return trap.Failed() ? 0 : window;
}

bool FrameMoves::nativeEventFilter(const QByteArray& type, void* message, qintptr* result) {
  (void)result;
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_CONFIGURE_NOTIFY) return false;
  const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
  // A frame is a child of the root: its place is on the screen.
  if (configure->event == configure->window) {
    moved_(configure->window, QPoint(configure->x, configure->y));
  }
  return false;
}

}  // namespace zembrin
