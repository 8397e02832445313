#include "platform/x11/x11_desktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/virtual_keys.h"
#include "platform/x11/x11_errors.h"

namespace zembrin {

namespace {

std::size_t Slot(int vk) { return static_cast<std::size_t>(vk & 0xFF); }

int GenericOf(int vk) {
  if (vk == vk::kLShift || vk == vk::kRShift) return vk::kShift;
  if (vk == vk::kLControl || vk == vk::kRControl) return vk::kControl;
  if (vk == vk::kLMenu || vk == vk::kRMenu) return vk::kMenu;
  return 0;
}

// The pointer buttons as key codes: X button 1 is the left button, 3 the right, 2 the middle.
int VirtualKeyOfButton(int button) {
  switch (button) {
    case 1:
      return vk::kLButton;
    case 3:
      return vk::kRButton;
    case 2:
      return vk::kMButton;
    default:
      return 0;
  }
}

}  // namespace

std::unique_ptr<X11Desktop> X11Desktop::Open(std::string* message) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    if (message) *message = "no X display (is DISPLAY set?)";
    return nullptr;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    if (message) *message = "the X server has no XTest extension";
    XCloseDisplay(display);
    return nullptr;
  }
  int xi_opcode = 0;
  if (!XQueryExtension(display, "XInputExtension", &xi_opcode, &event_base, &error_base)) {
    if (message) *message = "the X server has no XInput extension";
    XCloseDisplay(display);
    return nullptr;
  }
  int xi_major = 2, xi_minor = 2;
  if (XIQueryVersion(display, &xi_major, &xi_minor) != Success) {
    if (message) *message = "the X server has no XInput 2";
    XCloseDisplay(display);
    return nullptr;
  }
  // Raw presses of every device, the XTest devices included, reach the root window.
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawButtonPress);
  XIEventMask mask{XIAllDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  XFlush(display);
  return std::unique_ptr<X11Desktop>(
      new X11Desktop(display, xi_opcode, DisplayString(display)));
}

X11Desktop::X11Desktop(Display* display, int xi_opcode, std::string display_name)
    : display_(display), xi_opcode_(xi_opcode), display_name_(std::move(display_name)) {}

X11Desktop::~X11Desktop() {
  ReleaseHeld();
  XCloseDisplay(display_);
}

namespace {

// Sends the releases of what is held on `display`.
void SendReleases(Display* display, const std::set<unsigned>& keys, bool left) {
  if (left) XTestFakeButtonEvent(display, 1, False, CurrentTime);
  for (unsigned keycode : keys) XTestFakeKeyEvent(display, keycode, False, CurrentTime);
  XFlush(display);
}

}  // namespace

void X11Desktop::ReleaseHeld() {
  if (!left_held_ && held_keys_.empty()) return;
  SendReleases(display_, held_keys_, left_held_);
  held_keys_.clear();
  left_held_ = false;
}

void X11Desktop::ReleaseHeldThroughNewConnection() {
  if (!left_held_ && held_keys_.empty()) return;
  if (Display* fresh = XOpenDisplay(display_name_.c_str())) {
    SendReleases(fresh, held_keys_, left_held_);
    XCloseDisplay(fresh);
  }
  held_keys_.clear();
  left_held_ = false;
}

int X11Desktop::EventFd() const { return XConnectionNumber(display_); }

void X11Desktop::Latch(int vk) {
  if (vk <= 0 || vk > 255) return;
  if (!KeyDownNow(vk)) toggled_[Slot(vk)] = !toggled_[Slot(vk)];
  latched_[Slot(vk)] = true;
  if (int generic = GenericOf(vk)) latched_[Slot(generic)] = true;
}

void X11Desktop::DrainEvents() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    XGenericEventCookie* cookie = &event.xcookie;
    if (cookie->type != GenericEvent || cookie->extension != xi_opcode_) continue;
    if (!XGetEventData(display_, cookie)) continue;
    const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
    if (cookie->evtype == XI_RawKeyPress) {
      Latch(VirtualKeyOfKeycode(static_cast<unsigned>(raw->detail), NumLockOn()));
    } else if (cookie->evtype == XI_RawButtonPress) {
      Latch(VirtualKeyOfButton(raw->detail));
    }
    XFreeEventData(display_, cookie);
  }
}

bool X11Desktop::NumLockOn() {
  XkbStateRec state;
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return false;
  // Num Lock is the modifier bound to the Num_Lock key, usually Mod2.
  const unsigned num_lock_mask = XkbKeysymToModifiers(display_, XK_Num_Lock);
  return (state.locked_mods & num_lock_mask) != 0;
}

bool X11Desktop::KeyDownNow(int vk) {
  if (vk == vk::kShift) return KeyDownNow(vk::kLShift) || KeyDownNow(vk::kRShift);
  if (vk == vk::kControl) return KeyDownNow(vk::kLControl) || KeyDownNow(vk::kRControl);
  if (vk == vk::kMenu) return KeyDownNow(vk::kLMenu) || KeyDownNow(vk::kRMenu);
  if (vk == vk::kLButton || vk == vk::kRButton || vk == vk::kMButton) {
    Window root, child;
    int rx, ry, wx, wy;
    unsigned mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy,
                  &mask);
    const unsigned button = vk == vk::kLButton ? Button1Mask
                            : vk == vk::kRButton ? Button3Mask
                                                 : Button2Mask;
    return (mask & button) != 0;
  }
  char keys[32];
  XQueryKeymap(display_, keys);
  for (unsigned keycode : KeycodesOfVirtualKey(vk, NumLockOn())) {
    if (keycode < 256 && (keys[keycode / 8] & (1 << (keycode % 8))) != 0) return true;
  }
  return false;
}

std::int16_t X11Desktop::GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  DrainEvents();
  const bool down = KeyDownNow(vk);
  const bool latched = latched_[Slot(vk)];
  latched_[Slot(vk)] = false;
  return static_cast<std::int16_t>((down ? 0x8000 : 0) | (latched ? 1 : 0));
}

std::int16_t X11Desktop::GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  DrainEvents();
  const bool down = KeyDownNow(vk);
  bool toggled = toggled_[Slot(vk)];
  if (vk == vk::kCapital) {
    XkbStateRec state;
    toggled = XkbGetState(display_, XkbUseCoreKbd, &state) == Success &&
              (state.locked_mods & LockMask) != 0;
  }
  if (down) return static_cast<std::int16_t>(toggled ? -127 : -128);
  return static_cast<std::int16_t>(toggled ? 1 : 0);
}

void X11Desktop::SetCursorPos(int x, int y) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XFlush(display_);
}

bool X11Desktop::GetCursorPos(ScreenPoint& point) {
  Window root, child;
  int rx, ry, wx, wy;
  unsigned mask = 0;
  if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy,
                     &mask)) {
    return false;
  }
  point = {rx, ry};
  return true;
}

void X11Desktop::LeftButtonDown() {
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
  left_held_ = true;
}

void X11Desktop::LeftButtonUp() {
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
  left_held_ = false;
}

void X11Desktop::KeyDown(int vk) { SendKey(vk, true); }
void X11Desktop::KeyUp(int vk) { SendKey(vk, false); }

void X11Desktop::SendKey(int vk, bool down) {
  // A generic modifier is sent as its left key.
  if (vk == vk::kShift) vk = vk::kLShift;
  if (vk == vk::kControl) vk = vk::kLControl;
  if (vk == vk::kMenu) vk = vk::kLMenu;
  if (const unsigned keycode = KeycodeToSend(vk)) {
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
    XFlush(display_);
    if (down) {
      held_keys_.insert(keycode);
    } else {
      held_keys_.erase(keycode);
    }
  }
}

std::vector<WindowId> X11Desktop::TopLevelWindows() {
  std::vector<WindowId> windows;
  for (const char* list : {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST"}) {
    windows = WindowListProperty(display_, DefaultRootWindow(display_), list);
    if (!windows.empty()) break;
  }
  // The stacking list runs from the bottom to the top: front to back is the other way round.
  std::reverse(windows.begin(), windows.end());
  return windows;
}

std::string X11Desktop::WindowTitle(WindowId window) {
  std::string title = Utf8Property(display_, window, "_NET_WM_NAME");
  if (title.empty()) title = Latin1Property(display_, window, XA_WM_NAME);
  return title;
}

bool X11Desktop::WindowExists(WindowId window) {
  if (window == 0) return false;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  const Status ok = XGetWindowAttributes(display_, window, &attributes);
  return ok != 0 && !trap.Failed();
}

bool X11Desktop::WindowEnabled(WindowId window) { return WindowExists(window); }

WindowId X11Desktop::ForegroundWindow() {
  const std::vector<WindowId> active =
      WindowListProperty(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : active.front();
}

void X11Desktop::ActivateWindow(WindowId window) {
  if (window == 0) return;
  XErrorTrap trap(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // from a pager: the window manager obeys without asking
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display_);
}

void X11Desktop::RaiseWindow(WindowId window) {
  if (window == 0) return;
  XErrorTrap trap(display_);
  XRaiseWindow(display_, window);
  XFlush(display_);
}

void X11Desktop::MaximizeWindow(WindowId window) {
  if (window == 0) return;
  XErrorTrap trap(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // add
  event.xclient.data.l[1] =
      static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  event.xclient.data.l[2] =
      static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  event.xclient.data.l[3] = 2;
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XMapRaised(display_, window);
  XFlush(display_);
}

ScreenRect X11Desktop::Screen() {
  const int screen = DefaultScreen(display_);
  return {0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

}  // namespace zembrin
