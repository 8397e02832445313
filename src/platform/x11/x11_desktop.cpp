#include "platform/x11/x11_desktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/ewmh.h"
#include "platform/x11/primary_monitor.h"
#include "platform/x11/server_time.h"
#include "platform/x11/x11_errors.h"
#include "platform/x11/x11_focus_watch.h"
#include "platform/x11/x11_grab_probe.h"
#include "platform/x11/x11_hover_watch.h"
#include "platform/x11/x11_pointer.h"
#include "platform/x11/x11_window_cache.h"

namespace zembrin {

namespace {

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

// The extension the desktop needs that the X server lacks, said as a message; none: null, and
// the XInput opcode and the XKB event base are set.
const char* MissingExtension(Display* display, int* xi_opcode, int* xkb_event) {
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    return "the X server has no XTest extension";
  }
  if (!XQueryExtension(display, "XInputExtension", xi_opcode, &event_base, &error_base)) {
    return "the X server has no XInput extension";
  }
  int xi_major = 2, xi_minor = 2;
  if (XIQueryVersion(display, &xi_major, &xi_minor) != Success || xi_minor < 1) {
    return "the X server has no XInput 2.1";
  }
  int xkb_opcode = 0, xkb_error = 0, xkb_major = XkbMajorVersion, xkb_minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &xkb_opcode, xkb_event, &xkb_error, &xkb_major, &xkb_minor)) {
    return "the X server has no XKB extension";
  }
  return nullptr;
}

// Selects on the root what the desktop follows besides the raw events; returns the RandR
// screen-change event, or -1 where the server has no RandR.
int SelectRootEvents(Display* display) {
  const Window root = DefaultRootWindow(display);
  // A change of devices may lose releases: the state is read afresh.
  unsigned char device_bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(device_bits, XI_HierarchyChanged);
  XIEventMask devices{XIAllDevices, static_cast<int>(sizeof(device_bits)), device_bits};
  XISelectEvents(display, root, &devices, 1);
  // Caps Lock and Num Lock as they change.
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                        XkbModifierLockMask);
  // The active window and the window lists; the focus coming to the root or leaving it, and the
  // keyboard grabs that take the focus from the root or give it back.
  XSelectInput(display, root, PropertyChangeMask | FocusChangeMask);
  // A change of the screen.
  int randr_event = -1;
  int event_base = 0, error_base = 0;
  if (XRRQueryExtension(display, &event_base, &error_base)) {
    randr_event = event_base + RRScreenChangeNotify;
    XRRSelectInput(display, root, RRScreenChangeNotifyMask);
  }
  return randr_event;
}

}  // namespace

std::unique_ptr<X11Desktop> X11Desktop::Open(std::string* message) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const std::string tried = XDisplayName(nullptr);
    if (message) {
      *message = tried.empty() ? "no X display: DISPLAY is not set"
                               : "no X display at DISPLAY=" + tried + " (is it running?)";
    }
    return nullptr;
  }
  int xi_opcode = 0;
  int xkb_event = 0;
  if (const char* missing = MissingExtension(display, &xi_opcode, &xkb_event)) {
    if (message) *message = missing;
    XCloseDisplay(display);
    return nullptr;
  }
  const int randr_event = SelectRootEvents(display);
  std::unique_ptr<X11Desktop> desktop(
      new X11Desktop(display, xi_opcode, xkb_event, randr_event, DisplayString(display)));
  desktop->crossings_->SelectRoot(false);
  desktop->ReadKeyboardMapping();
  desktop->ReadLocks();
  static_cast<void>(desktop->windows_->Active());
  desktop->FindFocus();
  desktop->Resynchronise();
  // A grab held from before is heard of only as it ends.
  if (desktop->grabs_->KeyboardGrabbedByAnother()) desktop->keys_.KeyboardGrabBegan(true);
  return desktop;
}

X11Desktop::X11Desktop(Display* display, int xi_opcode, int xkb_event, int randr_event,
                       std::string display_name)
    : display_(display),
      xi_opcode_(xi_opcode),
      xkb_event_(xkb_event),
      randr_event_(randr_event),
      grabs_(std::make_unique<X11GrabProbe>(display)),
      windows_(std::make_unique<X11WindowCache>(display)),
      crossings_(std::make_unique<X11Crossings>(display)),
      hover_(std::make_unique<X11HoverWatch>(display, *crossings_)),
      focus_(std::make_unique<X11FocusWatch>(display, keys_, *grabs_, *windows_)),
      display_name_(std::move(display_name)) {
  keys_.SetFocusRule([this](WindowId window) { return FocusKindOf(window); });
  focus_->SetKnownWindow([this](WindowId window) {
    return window != 0 && (window == board_ || (own_ && own_(window)));
  });
}

X11Desktop::~X11Desktop() {
  ReleaseHeld();
  focus_.reset();
  hover_.reset();
  crossings_.reset();
  windows_.reset();
  grabs_.reset();
  XCloseDisplay(display_);
}

void X11Desktop::SetOwnWindowsConnection(Display* own) { grabs_->SetOwnConnection(own); }

KeyStateModel::FocusKind X11Desktop::FocusKindOf(WindowId window) const {
  using Kind = KeyStateModel::FocusKind;
  if (window == 0) return Kind::kReadsKeys;
  if (window != KeyStateModel::kFocusUnknown && takes_text_ && takes_text_(window)) {
    return Kind::kOwnText;
  }
  // Until the board is named, every window's keys count but those of a window no event named.
  if (board_ == 0)
    return window == KeyStateModel::kFocusUnknown ? Kind::kElsewhere : Kind::kReadsKeys;
  if (window == board_ || (own_ && window != KeyStateModel::kFocusUnknown && own_(window))) {
    return Kind::kReadsKeys;
  }
  return Kind::kElsewhere;
}

void X11Desktop::SetBoardWindow(WindowId window) {
  if (window == board_) return;
  board_ = window;
  if (window != 0) windows_->Hear(window);
  // Its crossings tell when another client's grab takes the pointer away from it.
  crossings_->SetBoard(window);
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

void X11Desktop::ReadLocks() {
  num_lock_mask_ = XkbKeysymToModifiers(display_, XK_Num_Lock);
  XkbStateRec state;
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return;
  caps_lock_ = (state.locked_mods & LockMask) != 0;
  num_lock_ = (state.locked_mods & num_lock_mask_) != 0;
}

void X11Desktop::ReadKeyboardMapping() {
  int min_keycode = 0, max_keycode = 0;
  XDisplayKeycodes(display_, &min_keycode, &max_keycode);
  int per = 0;
  KeySym* syms = XGetKeyboardMapping(display_, static_cast<KeyCode>(min_keycode),
                                     max_keycode - min_keycode + 1, &per);
  mapping_ = KeyboardMapping{};
  mapping_.min_keycode = static_cast<unsigned>(min_keycode);
  if (syms == nullptr) return;
  mapping_.per_keycode = per;
  const auto count =
      static_cast<std::size_t>(max_keycode - min_keycode + 1) * static_cast<std::size_t>(per);
  mapping_.keysyms.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    mapping_.keysyms.push_back(static_cast<std::uint32_t>(syms[i]));
  }
  XFree(syms);
}

void X11Desktop::ReleaseStrandedButton() {
  // The synthetic pointer is the slave device that XTest's events come from; the server knows
  // which of its buttons are down.
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
  bool held = false;
  for (int i = 0; i < count; ++i) {
    const XIDeviceInfo& device = devices[i];
    if (device.use != XISlavePointer || std::strstr(device.name, "XTEST") == nullptr) continue;
    for (int c = 0; c < device.num_classes; ++c) {
      if (device.classes[c]->type != XIButtonClass) continue;
      const auto* buttons = reinterpret_cast<const XIButtonClassInfo*>(device.classes[c]);
      held = held || (buttons->state.mask_len > 0 && XIMaskIsSet(buttons->state.mask, 1));
    }
  }
  if (devices != nullptr) XIFreeDeviceInfo(devices);
  if (!held) return;
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

void X11Desktop::Resynchronise() {
  char keymap[32];
  XQueryKeymap(display_, keymap);
  for (unsigned keycode = 8; keycode < 256; ++keycode) {
    const bool down = (keymap[keycode / 8] & (1 << (keycode % 8))) != 0;
    if (down) {
      keys_.HeldAlready(keycode, VirtualKeyOfKeycode(keycode, num_lock_));
    } else {
      keys_.NotHeld(keycode);
    }
  }
  if (PointerReading pointer; ReadPointer(display_, pointer)) {
    for (int button : {1, 2, 3}) {
      const std::size_t slot = KeyStateModel::kButtonBase + static_cast<std::size_t>(button);
      if ((pointer.buttons & (Button1Mask << (button - 1))) != 0) {
        keys_.HeldAlready(slot, VirtualKeyOfButton(button));
      } else {
        keys_.NotHeld(slot);
      }
    }
  }
  last_read_ = std::chrono::steady_clock::now();
}

void X11Desktop::Handle(XEvent& event) {
  switch (event.type) {
    case FocusIn:
    case FocusOut:
      focus_->Handle(event.xfocus);
      return;
    case PropertyNotify:
      keys_.OtherEvent();
      windows_->PropertyChanged(event.xproperty.window, event.xproperty.atom);
      return;
    case DestroyNotify:
      keys_.OtherEvent();
      windows_->Destroyed(event.xdestroywindow.window);
      return;
    case MappingNotify:
      keys_.OtherEvent();
      HandleMapping(event);
      return;
    case GenericEvent:
      HandleInput(event);
      return;
    default:
      keys_.OtherEvent();
      if (event.type == xkb_event_) {
        HandleXkb(event);
      } else if (randr_event_ >= 0 && event.type == randr_event_) {
        XRRUpdateConfiguration(&event);
        hover_->Moved();
      }
      return;
  }
}

void X11Desktop::HandleMapping(XEvent& event) {
  XRefreshKeyboardMapping(&event.xmapping);
  ReadKeyboardMapping();
  num_lock_mask_ = XkbKeysymToModifiers(display_, XK_Num_Lock);
}

void X11Desktop::HandleXkb(const XEvent& event) {
  const auto* xkb = reinterpret_cast<const XkbEvent*>(&event);
  if (xkb->any.xkb_type == XkbStateNotify) {
    caps_lock_ = (xkb->state.locked_mods & LockMask) != 0;
    num_lock_ = (xkb->state.locked_mods & num_lock_mask_) != 0;
  } else if (xkb->any.xkb_type == XkbMapNotify || xkb->any.xkb_type == XkbNewKeyboardNotify) {
    ReadKeyboardMapping();
  }
}

void X11Desktop::HandleInput(XEvent& event) {
  XGenericEventCookie* cookie = &event.xcookie;
  if (cookie->extension != xi_opcode_ || !XGetEventData(display_, cookie)) {
    keys_.OtherEvent();
    return;
  }
  switch (cookie->evtype) {
    case XI_HierarchyChanged:
      keys_.OtherEvent();
      hover_->Moved();
      Resynchronise();
      break;
    case XI_Enter:
    case XI_Leave:
      keys_.OtherEvent();
      HandleCrossing(cookie->evtype, cookie->data);
      break;
    default:
      HandleRaw(cookie->evtype, cookie->data, cookie->serial);
      break;
  }
  XFreeEventData(display_, cookie);
}

void X11Desktop::HandleCrossing(int type, const void* data) {
  const auto* crossing = static_cast<const XIEnterEvent*>(data);
  const Window root = DefaultRootWindow(display_);
  if (type == XI_Leave) hover_->Left(crossing->event, crossing->detail == XINotifyInferior);
  // Another client's active grab takes the pointer from the window it stood in to the grab window
  // as far as the events say: the window left hears it in grab mode, unless the grab window lies
  // inside it (a grab of the board's own client on the board).
  if (crossing->mode == XINotifyGrab && type == XI_Leave &&
      (crossing->detail != XINotifyInferior || crossing->event == root)) {
    guard_.GrabTookPointerAway();
  } else if (crossing->mode == XINotifyUngrab) {
    guard_.GrabEnded();
  }
}

void X11Desktop::HandleRaw(int type, const void* data, unsigned long serial) {
  const auto* raw = static_cast<const XIRawEvent*>(data);
  const bool key = type == XI_RawKeyPress || type == XI_RawKeyRelease;
  const bool button = type == XI_RawButtonPress || type == XI_RawButtonRelease;
  if (type == XI_RawMotion) {
    keys_.OtherEvent();
    hover_->RawMotion();
    return;
  }
  if (button) hover_->Moved();
  const bool in_range = (key && raw->detail > 0 && raw->detail < 256) ||
                        (button && raw->detail > 0 && raw->detail < 8);
  if (!in_range) {
    keys_.OtherEvent();
    return;
  }
  const auto code = static_cast<std::size_t>(raw->detail);
  const std::size_t slot = key ? code : KeyStateModel::kButtonBase + code;
  if (type == XI_RawKeyPress || type == XI_RawButtonPress) {
    const int vk = key ? VirtualKeyOfKeycode(static_cast<unsigned>(code), num_lock_)
                       : VirtualKeyOfButton(static_cast<int>(code));
    const bool own = keys_.Pressed(slot, vk, serial);
    // A press of the user's button: a pointer grab from now on is none of the program's press.
    if (button && !own) guard_.UserPressed();
  } else {
    keys_.Released(slot, serial);
  }
}

void X11Desktop::FindFocus() {
  // The answer holds after the events that came before it, which are read first.
  for (int asked = 0; asked < 4 && focus_->Lost(); ++asked) {
    const WindowId focus = focus_->Ask();
    while (XEventsQueued(display_, QueuedAlready) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event);
    }
    focus_->Apply(focus);
  }
}

void X11Desktop::DrainEvents() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(event);
  }
  FindFocus();
  last_read_ = std::chrono::steady_clock::now();
}

void X11Desktop::ProcessQueued() {
  while (XEventsQueued(display_, QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(event);
  }
  FindFocus();
}

void X11Desktop::ReadEventsIfDue() {
  if (read_by_event_loop_) {
    // Xlib's own count of the events it holds, read without its lock: this connection is used
    // by this thread alone.
    if (XQLength(display_) > 0) ProcessQueued();
    return;
  }
  // A read of the connection is a system call but no round trip; a scan of every code reads it
  // once at most.
  if (std::chrono::steady_clock::now() - last_read_ >= std::chrono::milliseconds(1)) {
    DrainEvents();
  } else {
    ProcessQueued();
  }
}

std::int16_t X11Desktop::GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  ReadEventsIfDue();
  return keys_.AsyncState(vk);
}

bool X11Desktop::AnyKeyDownOrPressed() {
  ReadEventsIfDue();
  return keys_.AnyDownOrLatched(std::bitset<256>().set());
}

bool X11Desktop::AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) {
  ReadEventsIfDue();
  return keys_.AnyDownOrLatched(codes);
}

std::int16_t X11Desktop::GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  ReadEventsIfDue();
  return vk == vk::kCapital ? keys_.SyncState(vk, caps_lock_) : keys_.SyncState(vk);
}

void X11Desktop::SetCursorPos(int x, int y) {
  hover_->Moved();
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XFlush(display_);
}

bool X11Desktop::GetCursorPos(ScreenPoint& point) {
  // Asked every time: a warp by another client (a remote or accessibility tool, a window manager
  // moving the pointer to the window it focuses) sends no raw event, and a motion event reaches
  // only the client of the window under the pointer that asked for it, so nothing cheaper shows
  // that a kept position is still right.
  PointerReading pointer;
  if (!ReadPointer(display_, pointer)) return false;
  point = pointer.point;
  return true;
}

bool X11Desktop::GetHoverPos(ScreenPoint& point) {
  ReadEventsIfDue();
  return hover_->HoverPos(point);
}

void X11Desktop::LeftButtonDown() { SendButton(1, true); }
void X11Desktop::LeftButtonUp() { SendButton(1, false); }

void X11Desktop::SendButton(int button, bool down) {
  if (down) {
    keys_.OwnPressSent(KeyStateModel::kButtonBase + static_cast<std::size_t>(button),
                       NextRequest(display_));
  }
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XFlush(display_);
  if (button != 1) return;
  if (down) {
    guard_.ProgramPressed();
  } else if (left_held_) {
    guard_.ProgramReleased(Now());
  }
  left_held_ = down;
}

PressGuard::Millis X11Desktop::Now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void X11Desktop::KeyDown(int vk) { SendKey(vk, true); }
void X11Desktop::KeyUp(int vk) { SendKey(vk, false); }

void X11Desktop::SendKey(int vk, bool down) {
  // A generic modifier is sent as its left key.
  if (vk == vk::kShift) vk = vk::kLShift;
  if (vk == vk::kControl) vk = vk::kLControl;
  if (vk == vk::kMenu) vk = vk::kLMenu;
  // The key that gives the virtual key's character in the layout in use, so that the board gets
  // the same character on every layout.
  if (const unsigned keycode = KeycodeToSend(vk, mapping_); keycode > 0 && keycode < 256) {
    if (down) keys_.OwnPressSent(keycode, NextRequest(display_));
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
  ReadEventsIfDue();
  return windows_->TopLevelWindows();
}

std::string X11Desktop::WindowTitle(WindowId window) {
  ReadEventsIfDue();
  return windows_->Title(window);
}

bool X11Desktop::ShownFullScreen(WindowId window) {
  ReadEventsIfDue();
  return windows_->FullScreen(window);
}

bool X11Desktop::WindowExists(WindowId window) {
  if (window == 0) return false;
  ReadEventsIfDue();
  return windows_->Exists(window);
}

bool X11Desktop::WindowEnabled(WindowId window) { return WindowExists(window); }

WindowId X11Desktop::ForegroundWindow() {
  ReadEventsIfDue();
  return windows_->Active();
}

void X11Desktop::ActivateWindow(WindowId window) {
  if (window == 0) return;
  XErrorTrap trap(display_);
  // From a pager: the window manager obeys without asking.
  SendToRoot(display_, window, "_NET_ACTIVE_WINDOW", 2, static_cast<long>(ServerTime(display_)));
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
  // Adds both states, asked by a pager.
  SendToRoot(display_, window, "_NET_WM_STATE", 1,
             static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
             static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), 2);
  XMapRaised(display_, window);
  XFlush(display_);
}

bool X11Desktop::KeyboardGrabbedByAnother() {
  // Asked for keys the program is about to send: the grab in force now, however far the events
  // have been read, and also one held on the window that had the focus already, which moves no
  // focus and so sends no event.
  return grabs_->KeyboardGrabbedByAnother();
}

bool X11Desktop::ClientUnderCursor(WindowId window) {
  if (window == 0) return false;
  // From the root down through the windows that hold the pointer: the top-level one (a window
  // manager's frame, or an override-redirect window), then inside it, until the window itself
  // or a window that is not it (a title bar, a border, another client). One round trip a level.
  bool over = false;
  {
    XErrorTrap trap(display_);
    Window under = DefaultRootWindow(display_);
    for (int depth = 0; depth < 32 && !over; ++depth) {
      Window root = 0, child = 0;
      int rx = 0, ry = 0, wx = 0, wy = 0;
      unsigned mask = 0;
      if (!XQueryPointer(display_, under, &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
      if (child == 0) return false;
      over = child == window;
      under = child;
    }
    if (!over || trap.Failed()) return false;
  }
  // Then whether another client holds the pointer grabbed, which would take the press wherever
  // the pointer stands. The crossings that a grab taken before the answer made came before it:
  // they are read before the guard decides.
  crossings_->SetBoard(window);
  const bool grabbed = grabs_->PointerGrabbedByAnother();
  ProcessQueued();
  return guard_.MayPress(window, grabbed, Now());
}

ScreenRect X11Desktop::WholeScreen() {
  const int screen = DefaultScreen(display_);
  return {0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

ScreenRect X11Desktop::Screen() {
  const ScreenRect whole = WholeScreen();
  std::vector<Monitor> monitors;
  int event_base = 0, error_base = 0;
  if (XRRQueryExtension(display_, &event_base, &error_base)) {
    XErrorTrap trap(display_);
    int count = 0;
    XRRMonitorInfo* info = XRRGetMonitors(display_, DefaultRootWindow(display_), True, &count);
    if (info != nullptr && !trap.Failed()) {
      for (int i = 0; i < count; ++i) {
        monitors.push_back(
            Monitor{{info[i].x, info[i].y, info[i].width, info[i].height}, info[i].primary != 0});
      }
    }
    if (info != nullptr) XRRFreeMonitors(info);
  }
  return PrimaryMonitor(monitors, whole);
}

}  // namespace zembrin
