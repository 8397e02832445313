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

// The raw events of the master devices the desktop follows: keys and buttons, with motion or not;
// and the pointer leaving the root window for a window on it.
void SetRawMasks(unsigned char* bits, bool motion) {
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  if (motion) XISetMask(bits, XI_RawMotion);
  XISetMask(bits, XI_Leave);
}

// Hears the pointer of the master devices leave `window`, or no longer.
void HearLeaving(Display* display, Window window, bool on) {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  if (on) XISetMask(bits, XI_Leave);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(display, window, &mask, 1);
}

// Selects on the root what the desktop follows; returns the RandR screen-change event, or -1
// where the server has no RandR.
int SelectRootEvents(Display* display) {
  const Window root = DefaultRootWindow(display);
  // Raw presses and releases of the master devices, which carry those of every keyboard and
  // pointer attached to them, the XTest devices included, once each; whatever window has the
  // focus and whoever grabs. A change of devices may lose releases: the state is read afresh.
  unsigned char raw_bits[XIMaskLen(XI_LASTEVENT)] = {};
  SetRawMasks(raw_bits, false);
  unsigned char device_bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(device_bits, XI_HierarchyChanged);
  XIEventMask masks[] = {
      {XIAllMasterDevices, static_cast<int>(sizeof(raw_bits)), raw_bits},
      {XIAllDevices, static_cast<int>(sizeof(device_bits)), device_bits},
  };
  XISelectEvents(display, root, masks, 2);
  // Caps Lock and Num Lock as they change.
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                        XkbModifierLockMask);
  // The active window, to know when the keyboard belongs to one of our own windows, and the
  // window lists; the keyboard grabs that take the focus from the root or give it back.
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
  desktop->ReadKeyboardMapping();
  desktop->ReadLocks();
  desktop->ReadActiveWindow();
  desktop->Resynchronise();
  // A grab held from before is heard of only as it ends.
  desktop->WatchFocus();
  if (desktop->GrabbedByAnother(Grabbed::kKeyboard)) {
    desktop->keyboard_grab_ = KeyboardGrab::kAnother;
  }
  return desktop;
}

X11Desktop::X11Desktop(Display* display, int xi_opcode, int xkb_event, int randr_event,
                       std::string display_name)
    : display_(display),
      xi_opcode_(xi_opcode),
      xkb_event_(xkb_event),
      randr_event_(randr_event),
      active_atom_(XInternAtom(display, "_NET_ACTIVE_WINDOW", False)),
      stacking_atom_(XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False)),
      client_list_atom_(XInternAtom(display, "_NET_CLIENT_LIST", False)),
      net_name_atom_(XInternAtom(display, "_NET_WM_NAME", False)),
      state_atom_(XInternAtom(display, "_NET_WM_STATE", False)),
      full_screen_atom_(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)),
      display_name_(std::move(display_name)) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  unshown_ = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                           CopyFromParent, CWOverrideRedirect, &attributes);
  // Made before the connection of the program's own windows names it.
  XSync(display, False);
}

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

// Whether the press heard with request number `serial` is one of ours in `sent` (the numbers
// of the requests that sent our presses of its key, oldest first), which it then takes off. The
// server makes the events of a sent press while it handles the request, so they carry that
// request's number. A press of a key that is down already on the device our keys come from makes
// no event: a key the user holds through the same device, as a remote desktop, an on-screen
// keyboard or a testing tool types. An event of the key from a later request shows that such a
// press of ours will never come back; were it kept, it would take the user's next press of that
// key for ours. A release is told here too, only to drop those.
bool HeardOwnPress(std::vector<unsigned long>& sent, unsigned long serial) {
  std::erase_if(sent, [serial](unsigned long request) { return request < serial; });
  if (sent.empty() || sent.front() != serial) return false;
  sent.erase(sent.begin());
  return true;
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

void X11Desktop::ReadActiveWindow() {
  active_stale_ = false;
  active_ =
      PropertyValueIfThere(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
}

bool X11Desktop::TypingIntoOwnWindow() const {
  // The active window is read as soon as it changes, before any key pressed after the change.
  return active_ != 0 && takes_text_ && takes_text_(active_);
}

bool X11Desktop::GrabbedByAnother(Grabbed device) {
  // A grab of a window that is not shown: the server answers that another client holds the device
  // grabbed before it looks at the window, and a grab of the asking client's own is no other's.
  // So the grab never takes hold, and no window hears of it. Asked through the connection of the
  // program's own windows, their grabs are the program's.
  Display* asking = own_windows_ != nullptr ? own_windows_ : display_;
  const int status =
      device == Grabbed::kPointer
          ? XGrabPointer(asking, unshown_, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                         CurrentTime)
          : XGrabKeyboard(asking, unshown_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (status == GrabSuccess) {
    // A server that would grab a window not shown: let go at once.
    if (device == Grabbed::kPointer) {
      XUngrabPointer(asking, CurrentTime);
    } else {
      XUngrabKeyboard(asking, CurrentTime);
    }
    XFlush(asking);
  }
  return status == AlreadyGrabbed || status == GrabFrozen;
}

bool X11Desktop::GrabbedNowByAnother() {
  if (grab_now_ == GrabNow::kUnasked) {
    grab_now_ = GrabbedByAnother(Grabbed::kKeyboard) ? GrabNow::kAnother : GrabNow::kNoOther;
  }
  return grab_now_ == GrabNow::kAnother;
}

bool X11Desktop::KeyboardGrabbedByAnother() {
  // Asked for keys the program is about to send: the grab in force now, however far the events
  // have been read, and also one held on the window that had the focus already, which moves no
  // focus and so sends no event.
  return GrabbedByAnother(Grabbed::kKeyboard);
}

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

void X11Desktop::HandleFocus(const XEvent& event) {
  // A grab moves the focus to the grab window as far as the events say, and back as it ends: the
  // windows on the way from the one that has the focus hear it, with the grab's mode. Each of
  // them that we hear sends its own event; the first one tells.
  switch (event.xfocus.mode) {
    case NotifyGrab:
      if (keyboard_grab_ == KeyboardGrab::kNone) KeyboardGrabBegins();
      break;
    case NotifyUngrab:
      keyboard_grab_ = KeyboardGrab::kNone;
      break;
    default:
      // The focus moves: to a window that may be none that we hear.
      focus_stale_ = true;
      break;
  }
}

void X11Desktop::KeyboardGrabBegins() {
  bool another = true;
  if (own_windows_ != nullptr) {
    // Who holds it is asked of the server, through the connection of the program's own windows.
    // Not another program's now: the program's own, unless it has ended already, which the
    // events the server sent before it answers our next request show. A grab that began and
    // ended before we read it is taken for another program's: its keys do not count.
    if (!GrabbedByAnother(Grabbed::kKeyboard)) {
      XSync(display_, False);
      bool ended = false;
      XEvent unused;
      XCheckIfEvent(display_, &unused, NoteUngrab, reinterpret_cast<XPointer>(&ended));
      another = ended;
    }
  }
  keyboard_grab_ = another ? KeyboardGrab::kAnother : KeyboardGrab::kOwn;
  if (!another || last_press_ == 0) return;
  // The key read right before it set a passive grab off (a window manager's or a desktop's hot
  // key): the key went to that grab.
  Key& key = keys_[last_press_];
  if (key.down && key.counted) {
    key.counted = false;
    --down_count_[Slot(key.vk)];
    latched_[Slot(key.vk)] = last_press_latched_before_;
    if (const int generic = GenericOf(key.vk)) {
      latched_[Slot(generic)] = last_press_generic_latched_before_;
    }
  }
  last_press_ = 0;
}

void X11Desktop::WatchFocus() {
  focus_stale_ = false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == focus_) return;
  focus_ = focus;
  // The root hears a grab while the focus is the root, follows the pointer or is nowhere; a
  // listed window, and the frame it stands in, while the focus is in it.
  if (focus == None || focus == PointerRoot || focus == DefaultRootWindow(display_) ||
      listed_.count(focus) > 0) {
    return;
  }
  XErrorTrap trap(display_);
  XSelectInput(display_, focus, FocusChangeMask);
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
    if (down && !keys_[keycode].down) {
      // Held since before we looked: down now, but not a press since the last query.
      Press(keycode, VirtualKeyOfKeycode(keycode, num_lock_), false);
      latched_[Slot(keys_[keycode].vk)] = false;
      if (int generic = GenericOf(keys_[keycode].vk)) latched_[Slot(generic)] = false;
    } else if (!down && keys_[keycode].down) {
      Release(keycode);
    }
  }
  Window root, child;
  int rx, ry, wx, wy;
  unsigned mask = 0;
  if (XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy,
                    &mask)) {
    for (int button : {1, 2, 3}) {
      const std::size_t index = kButtonBase + static_cast<std::size_t>(button);
      const bool down = (mask & (Button1Mask << (button - 1))) != 0;
      if (down && !keys_[index].down) {
        Press(index, VirtualKeyOfButton(button), false);
        latched_[Slot(keys_[index].vk)] = false;
      } else if (!down && keys_[index].down) {
        Release(index);
      }
    }
  }
  last_read_ = std::chrono::steady_clock::now();
}

void X11Desktop::Press(std::size_t index, int vk, bool own) {
  Key& key = keys_[index];
  if (key.down) return;  // a key held down repeating is no new press
  key.down = true;
  key.vk = vk;
  // Asked last: whether another program has the keyboard now costs a round trip, once for all
  // the presses read together, and only for a press that would count.
  key.counted = vk > 0 && vk < 256 && !own && !TypingIntoOwnWindow() &&
                !(index < kButtonBase &&
                  (keyboard_grab_ == KeyboardGrab::kAnother || GrabbedNowByAnother()));
  if (vk <= 0 || vk > 255) return;
  const int generic = GenericOf(vk);
  if (generic != 0 && !DownNow(generic)) toggled_[Slot(generic)] = !toggled_[Slot(generic)];
  toggled_[Slot(vk)] = !toggled_[Slot(vk)];
  if (!key.counted) return;
  ++down_count_[Slot(vk)];
  latched_[Slot(vk)] = true;
  if (generic != 0) latched_[Slot(generic)] = true;
}

void X11Desktop::Release(std::size_t index) {
  Key& key = keys_[index];
  if (key.down && key.counted) --down_count_[Slot(key.vk)];
  key = Key{};
}

bool X11Desktop::DownNow(int vk) const {
  if (vk == vk::kShift) return DownNow(vk::kLShift) || DownNow(vk::kRShift);
  if (vk == vk::kControl) return DownNow(vk::kLControl) || DownNow(vk::kRControl);
  if (vk == vk::kMenu) return DownNow(vk::kLMenu) || DownNow(vk::kRMenu);
  return vk > 0 && vk < 256 && down_count_[Slot(vk)] > 0;
}

void X11Desktop::HandleProperty(unsigned long window, unsigned long atom) {
  if (window == DefaultRootWindow(display_)) {
    if (atom == active_atom_) {
      ReadActiveWindow();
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

void X11Desktop::Handle(XEvent& event) {
  if (event.type == FocusIn || event.type == FocusOut) {
    HandleFocus(event);
    last_press_ = 0;
    return;
  }
  // Set again below when this event is a key press.
  last_press_ = 0;
  if (event.type == PropertyNotify) {
    HandleProperty(event.xproperty.window, event.xproperty.atom);
    return;
  }
  if (event.type == DestroyNotify) {
    auto it = listed_.find(event.xdestroywindow.window);
    if (it != listed_.end()) it->second.destroyed = true;
    return;
  }
  if (randr_event_ >= 0 && event.type == randr_event_) {
    XRRUpdateConfiguration(&event);
    hover_known_ = false;
    return;
  }
  if (event.type == MappingNotify) {
    XRefreshKeyboardMapping(&event.xmapping);
    ReadKeyboardMapping();
    num_lock_mask_ = XkbKeysymToModifiers(display_, XK_Num_Lock);
    return;
  }
  if (event.type == xkb_event_) {
    const auto* xkb = reinterpret_cast<const XkbEvent*>(&event);
    if (xkb->any.xkb_type == XkbStateNotify) {
      caps_lock_ = (xkb->state.locked_mods & LockMask) != 0;
      num_lock_ = (xkb->state.locked_mods & num_lock_mask_) != 0;
    } else if (xkb->any.xkb_type == XkbMapNotify || xkb->any.xkb_type == XkbNewKeyboardNotify) {
      ReadKeyboardMapping();
    }
    return;
  }
  XGenericEventCookie* cookie = &event.xcookie;
  if (cookie->type != GenericEvent || cookie->extension != xi_opcode_) return;
  if (!XGetEventData(display_, cookie)) return;
  const int type = cookie->evtype;
  if (type == XI_HierarchyChanged) {
    XFreeEventData(display_, cookie);
    hover_known_ = false;
    Resynchronise();
    return;
  }
  if (type == XI_Leave) {
    // The pointer has left the top-level window it stood in at the last hover reading, or the
    // root for a window on it: moved, or warped by another client, which no raw event tells.
    // Into a window inside the same top-level window, it stays over that window.
    const auto* leave = static_cast<const XILeaveEvent*>(cookie->data);
    if (leave->detail != XINotifyInferior || leave->event == DefaultRootWindow(display_)) {
      hover_known_ = false;
    }
    XFreeEventData(display_, cookie);
    return;
  }
  const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
  const bool key = type == XI_RawKeyPress || type == XI_RawKeyRelease;
  const bool button = type == XI_RawButtonPress || type == XI_RawButtonRelease;
  if (type == XI_RawMotion || button) {
    hover_known_ = false;
    // One motion says enough: the others would only wake the program until the next reading.
    if (type == XI_RawMotion && hearing_motion_) SelectRawEvents(false);
  }
  if ((key && raw->detail > 0 && raw->detail < 256) ||
      (button && raw->detail > 0 && raw->detail < 8)) {
    const auto code = static_cast<std::size_t>(raw->detail);
    const std::size_t index = key ? code : kButtonBase + code;
    if (type == XI_RawKeyPress || type == XI_RawButtonPress) {
      const bool own = HeardOwnPress(own_sent_[index], cookie->serial);
      const int vk = key ? VirtualKeyOfKeycode(static_cast<unsigned>(code), num_lock_)
                         : VirtualKeyOfButton(static_cast<int>(code));
      if (key && vk > 0 && vk < 256 && !keys_[index].down) {
        last_press_ = index;
        last_press_latched_before_ = latched_[Slot(vk)];
        const int generic = GenericOf(vk);
        last_press_generic_latched_before_ = generic != 0 && latched_[Slot(generic)];
      }
      // A press of the user's: a pointer grab from now on is none of the program's press.
      if (button && !own) pressed_on_ = 0;
      Press(index, vk, own);
    } else {
      static_cast<void>(HeardOwnPress(own_sent_[index], cookie->serial));
      Release(index);
    }
  }
  XFreeEventData(display_, cookie);
}

void X11Desktop::DrainEvents() {
  grab_now_ = GrabNow::kUnasked;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(event);
  }
  if (focus_stale_) WatchFocus();
  last_read_ = std::chrono::steady_clock::now();
}

void X11Desktop::ProcessQueued() {
  grab_now_ = GrabNow::kUnasked;
  while (XEventsQueued(display_, QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(event);
  }
  if (focus_stale_) WatchFocus();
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
  const bool down = DownNow(vk);
  const bool latched = latched_[Slot(vk)];
  latched_[Slot(vk)] = false;
  return static_cast<std::int16_t>((down ? 0x8000 : 0) | (latched ? 1 : 0));
}

bool X11Desktop::AnyKeyDownOrPressed() {
  ReadEventsIfDue();
  // Shift, Ctrl and Alt as such are down only when one of their keys is, and latched with it.
  return std::ranges::any_of(down_count_, [](int count) { return count > 0; }) ||
         std::ranges::any_of(latched_, [](bool latched) { return latched; });
}

bool X11Desktop::AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) {
  ReadEventsIfDue();
  for (int vk = 1; vk < 256; ++vk) {
    if (codes[static_cast<std::size_t>(vk)] && (DownNow(vk) || latched_[Slot(vk)])) return true;
  }
  return false;
}

std::int16_t X11Desktop::GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  ReadEventsIfDue();
  const bool down = DownNow(vk);
  const bool toggled = vk == vk::kCapital ? caps_lock_ : toggled_[Slot(vk)];
  if (down) return static_cast<std::int16_t>(toggled ? -127 : -128);
  return static_cast<std::int16_t>(toggled ? 1 : 0);
}

void X11Desktop::SetCursorPos(int x, int y) {
  hover_known_ = false;
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XFlush(display_);
}

bool X11Desktop::GetCursorPos(ScreenPoint& point) {
  // Asked every time: a warp by another client (a remote or accessibility tool, a window manager
  // moving the pointer to the window it focuses) sends no raw event, and a motion event reaches
  // only the client of the window under the pointer that asked for it, so nothing cheaper shows
  // that a kept position is still right.
  unsigned long top_level = 0;
  return QueryPointer(point, top_level);
}

bool X11Desktop::QueryPointer(ScreenPoint& point, unsigned long& top_level) {
  Window root, child;
  int rx, ry, wx, wy;
  unsigned mask = 0;
  if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy,
                     &mask)) {
    return false;
  }
  point = {rx, ry};
  top_level = child;
  return true;
}

bool X11Desktop::GetHoverPos(ScreenPoint& point) {
  ReadEventsIfDue();
  if (!hover_known_) {
    // Motion heard from before the question on: one that comes while it is answered is not lost.
    if (!hearing_motion_) SelectRawEvents(true);
    unsigned long top_level = 0;
    if (!QueryPointer(hover_, top_level)) return false;
    hover_known_ = true;
    if (top_level != pointer_top_level_) {
      // The pointer's leaving of the top-level window it stands in is heard from now on: a warp
      // by another client sends no raw event, but moves the pointer out of that window when it
      // moves it onto another. Asked again once heard, for the pointer may have left meanwhile.
      XErrorTrap trap(display_);
      if (pointer_top_level_ != 0) HearLeaving(display_, pointer_top_level_, false);
      pointer_top_level_ = top_level;
      if (top_level != 0) HearLeaving(display_, top_level, true);
      unsigned long now_in = 0;
      if (!QueryPointer(hover_, now_in) || now_in != top_level) hover_known_ = false;
    }
  }
  point = hover_;
  return true;
}

void X11Desktop::SelectRawEvents(bool motion) {
  hearing_motion_ = motion;
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  SetRawMasks(bits, motion);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
}

void X11Desktop::LeftButtonDown() { SendButton(1, true); }
void X11Desktop::LeftButtonUp() { SendButton(1, false); }

void X11Desktop::SendButton(int button, bool down) {
  if (down)
    own_sent_[kButtonBase + static_cast<std::size_t>(button)].push_back(NextRequest(display_));
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XFlush(display_);
  if (button != 1) return;
  if (down) {
    // The window found under the cursor right before takes the press, and the pointer with it.
    pressed_on_ = cleared_for_press_;
  } else if (left_held_) {
    // A release of a press that was made, not of one that a check held back.
    released_at_ = std::chrono::steady_clock::now();
  }
  left_held_ = down;
  cleared_for_press_ = 0;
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
    if (down) own_sent_[keycode].push_back(NextRequest(display_));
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

void X11Desktop::WatchListed() {
  std::unordered_map<WindowId, ListedWindow> listed;
  for (WindowId window : windows_) {
    auto known = listed_.find(window);
    if (known != listed_.end() && !known->second.destroyed) {
      listed.insert(*known);
      continue;
    }
    // Its name changes and its end are heard from now on; one that is gone already is known so.
    XErrorTrap trap(display_);
    XSelectInput(display_, window, PropertyChangeMask | StructureNotifyMask | FocusChangeMask);
    listed[window].destroyed = trap.Failed();
  }
  listed_ = std::move(listed);
}

std::string X11Desktop::ReadTitle(WindowId window) {
  std::string title = Utf8Property(display_, window, "_NET_WM_NAME");
  if (title.empty()) title = Latin1Property(display_, window, XA_WM_NAME);
  return title;
}

std::string X11Desktop::WindowTitle(WindowId window) {
  ReadEventsIfDue();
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

bool X11Desktop::ReadFullScreen(WindowId window) {
  return std::ranges::count(PropertyItemsIfThere(display_, window, "_NET_WM_STATE", XA_ATOM, 64),
                            full_screen_atom_) > 0;
}

bool X11Desktop::ShownFullScreen(WindowId window) {
  ReadEventsIfDue();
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

bool X11Desktop::WindowExists(WindowId window) {
  if (window == 0) return false;
  ReadEventsIfDue();
  auto it = listed_.find(window);
  if (it != listed_.end()) return !it->second.destroyed;
  XErrorTrap trap(display_);
  XWindowAttributes attributes;
  const Status ok = XGetWindowAttributes(display_, window, &attributes);
  return ok != 0 && !trap.Failed();
}

bool X11Desktop::WindowEnabled(WindowId window) { return WindowExists(window); }

WindowId X11Desktop::ForegroundWindow() {
  ReadEventsIfDue();
  if (active_stale_) ReadActiveWindow();
  return active_;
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

bool X11Desktop::ClientUnderCursor(WindowId window) {
  if (window == 0) return false;
  // From the root down through the windows that hold the pointer: the top-level one (a window
  // manager's frame, or an override-redirect window), then inside it, until the window itself
  // or a window that is not it (a title bar, a border, another client). One round trip a level.
  // Then, over the window, one more: whether another program holds the pointer grabbed, which
  // would take the press wherever the pointer stands. Asked after the walk, whose answers come
  // only once the server has taken the program's last release of the button: the hold on the
  // pointer that the server gave the window's client for the press is over by then. A client may
  // hold it longer with a grab of its own (a browser keeps it until it has read the release, a
  // millisecond or more later): a grab found then is that client's, and the press goes to it.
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
  if (!GrabbedByAnother(Grabbed::kPointer)) {
    // Seen free: a grab found from now on is no hold of the program's last press.
    pressed_on_ = 0;
  } else if (!PressHoldOf(window)) {
    // Nor is one found after a press was held back.
    pressed_on_ = 0;
    return false;
  }
  cleared_for_press_ = window;
  return true;
}

bool X11Desktop::PressHoldOf(WindowId window) const {
  // The hold began with the program's press on this window and has not been seen to end. Only
  // for a moment after the release: later, or had it been seen to end, another program that
  // grabbed the pointer meanwhile would get the press. Nothing else can grab the pointer while
  // the window's client holds it.
  constexpr auto kMoment = std::chrono::milliseconds(250);
  return window != 0 && pressed_on_ == window &&
         (left_held_ || std::chrono::steady_clock::now() - released_at_ <= kMoment);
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
