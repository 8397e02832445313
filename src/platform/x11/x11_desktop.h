// The desktop on X11: cursor, button and key output through XTest; the key and button states kept
// from XInput2 raw events (the XTest device included), Caps Lock and Num Lock from XKB state
// notifications, so that a key query makes no round trip; top-level windows through EWMH; the
// screen is the primary RandR monitor.
//
// This class reads the events and hands each to the part that keeps what it tells: the key-state
// model (keys, buttons, focus and keyboard grabs, judged in the order the server made them), the
// press guard (pointer grabs), the window cache and the hover watch.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/desktop.h"
#include "platform/input/key_state_model.h"
#include "platform/input/press_guard.h"
#include "platform/x11/virtual_keys.h"

using Display = struct _XDisplay;
union _XEvent;

namespace zembrin {

class X11Crossings;
class X11FocusWatch;
class X11GrabProbe;
class X11HoverWatch;
class X11WindowCache;

class X11Desktop : public Desktop {
 public:
  // Opens the display named by DISPLAY; Open returns nullptr when there is none, or when XTest,
  // XInput 2 or XKB is missing (the message says which).
  static std::unique_ptr<X11Desktop> Open(std::string* message);
  ~X11Desktop() override;

  void SetCursorPos(int x, int y) override;
  bool GetCursorPos(ScreenPoint& point) override;
  // Asks the server only after a raw motion or button event of any pointer, the program's own
  // included, a move of the cursor by the program, the pointer leaving the top-level window it
  // stood in at the last reading (moved by any client), a change of the screen or of the devices.
  bool GetHoverPos(ScreenPoint& point) override;
  void LeftButtonDown() override;
  void LeftButtonUp() override;
  std::int16_t GetAsyncKeyState(int vk) override;
  bool AnyKeyDownOrPressed() override;
  bool AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) override;
  std::int16_t GetKeyState(int vk) override;
  void KeyDown(int vk) override;
  void KeyUp(int vk) override;
  void ReleaseHeld() override;
  // The same through a connection of its own, for when this one may be broken (the program is
  // going away because the X connection was lost).
  void ReleaseHeldThroughNewConnection();
  std::vector<WindowId> TopLevelWindows() override;
  std::string WindowTitle(WindowId window) override;
  bool ShownFullScreen(WindowId window) override;
  bool WindowExists(WindowId window) override;
  bool WindowEnabled(WindowId window) override;
  WindowId ForegroundWindow() override;
  void ActivateWindow(WindowId window) override;
  void RaiseWindow(WindowId window) override;
  void MaximizeWindow(WindowId window) override;
  bool ClientUnderCursor(WindowId window) override;
  bool KeyboardGrabbedByAnother() override;
  void SetBoardWindow(WindowId window) override;
  // The primary monitor, or the whole screen when RandR names none.
  ScreenRect Screen() override;
  ScreenRect WholeScreen() override;
  void ActivateUsLayout() override {}

  // Tells which windows are this process's own, and which of them take typed text (a dialog, a
  // window with a text box to type into): keys pressed while one of those has the focus are typed
  // into it and never count as the user's keys. Once the board is named, keys typed while the
  // focus is on a window that is neither the board nor one of the program's own are typed there
  // and never count either.
  void SetOwnWindows(std::function<bool(WindowId)> own) { own_ = std::move(own); }
  void SetTextWindows(std::function<bool(WindowId)> takes_text) {
    takes_text_ = std::move(takes_text);
  }
  // Names the connection of this process's windows: a grab that it holds (a pop-up of the
  // program's own, a button held down on one of its windows) is the program's, and stops neither
  // presses nor keys. Without it, a grab held through any other connection is another program's.
  void SetOwnWindowsConnection(Display* own);
  // Lets go of the left button when the synthetic pointer holds it: a copy of the program killed
  // mid-glyph, which could not let go, leaves it down.
  void ReleaseStrandedButton();

  // Reads the events that have arrived and keeps the key state. The event loop calls it when the
  // connection has data. Without an event loop that does, queries read at most once a millisecond
  // by themselves and otherwise take the events already read, so a scan of every code costs no
  // round trip.
  void DrainEvents();
  // The owner's event loop calls DrainEvents whenever the connection has data, before the ticks
  // that come due with it: queries then never read the connection themselves. They take the
  // events read so far, and those that Xlib read while it waited for a reply, which cost neither
  // a system call nor a lock: a scan of every code reads nothing.
  void ReadByEventLoop() { read_by_event_loop_ = true; }
  int EventFd() const;
  Display* display() const { return display_; }

  // Takes the key and button state afresh from the server (one keymap read): done at the start
  // and whenever events may have been missed.
  void Resynchronise();

 private:
  X11Desktop(Display* display, int xi_opcode, int xkb_event, int randr_event,
             std::string display_name);
  KeyStateModel::FocusKind FocusKindOf(WindowId window) const;
  void Handle(_XEvent& event);
  void HandleXkb(const _XEvent& event);
  void HandleMapping(_XEvent& event);
  void HandleInput(_XEvent& event);
  void HandleRaw(int type, const void* data, unsigned long serial);
  void HandleCrossing(int type, const void* data);
  void ProcessQueued();
  void ReadEventsIfDue();
  // Asks where the focus went when an event said it left for a window no event names.
  void FindFocus();
  void ReadLocks();
  void ReadKeyboardMapping();
  void SendKey(int vk, bool down);
  void SendButton(int button, bool down);
  PressGuard::Millis Now() const;

  Display* display_;
  int xi_opcode_;
  int xkb_event_;
  int randr_event_;  // -1 without RandR
  KeyStateModel keys_;
  PressGuard guard_;
  std::unique_ptr<X11GrabProbe> grabs_;
  std::unique_ptr<X11WindowCache> windows_;
  std::unique_ptr<X11Crossings> crossings_;
  std::unique_ptr<X11HoverWatch> hover_;
  std::unique_ptr<X11FocusWatch> focus_;
  bool caps_lock_ = false;
  bool num_lock_ = false;
  unsigned num_lock_mask_ = 0;
  std::function<bool(WindowId)> own_;
  std::function<bool(WindowId)> takes_text_;
  WindowId board_ = 0;
  KeyboardMapping mapping_;
  std::chrono::steady_clock::time_point last_read_{};
  bool read_by_event_loop_ = false;
  // What the program pressed and has not released: key codes, and the left button.
  std::string display_name_;
  std::set<unsigned> held_keys_;
  bool left_held_ = false;
};

}  // namespace zembrin
