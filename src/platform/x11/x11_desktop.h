// The desktop on X11: cursor, button and key output through XTest; the key and button states kept
// from XInput2 raw events (the XTest device included), Caps Lock and Num Lock from XKB state
// notifications, so that a key query makes no round trip; top-level windows through EWMH; the
// screen is the primary RandR monitor.
//
// The answers the program asks for on every tick are kept too, and read from the server again only
// after an event says they may have changed: the window list and the active window after their
// root properties change, a window's title after its name properties change, and its existence
// until it is destroyed. The cursor position is asked of the server at every read: a pointer that
// another client warps sends no event that reaches us wherever the pointer is.
//
// The program's own synthetic presses, and presses made while the keyboard belongs to one of the
// program's own windows that take typed text, never show in the key state: they neither latch nor
// count as down. Nor do key presses made while another program holds the keyboard grabbed (a
// menu, a password prompt, a screen locker): they are typed into it. Whether it held the grab is
// known from the focus events with grab mode, which the server sends in order with the key events:
// a key counts by the grab in force when it was typed, however late it is read. And while another
// program holds the pointer grabbed (a menu or a drop-down list, a drag), the button would press
// there, so no window counts as under the cursor for a press; the hold that the board's own client
// keeps for a moment after the program's release is the board's, and the next press goes on.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop.h"
#include "platform/x11/virtual_keys.h"

using Display = struct _XDisplay;
union _XEvent;

namespace zembrin {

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
  // The primary monitor, or the whole screen when RandR names none.
  ScreenRect Screen() override;
  ScreenRect WholeScreen() override;
  void ActivateUsLayout() override {}

  // Tells which of this process's windows take typed text (a dialog, a window with a text box to
  // type into): keys pressed while one of them is the active window are typed into it and never
  // count as the user's keys. Without it, every key counts.
  void SetTextWindows(std::function<bool(WindowId)> takes_text) {
    takes_text_ = std::move(takes_text);
  }
  // Names the connection of this process's windows: a grab that it holds (a pop-up of the
  // program's own, a button held down on one of its windows) is the program's, and stops neither
  // presses nor keys. Without it, a grab held through any other connection is another program's.
  void SetOwnWindowsConnection(Display* own) { own_windows_ = own; }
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
  // One key or button: down, and whether it counts as the user's press.
  struct Key {
    bool down = false;
    bool counted = false;
    int vk = 0;
  };
  static constexpr std::size_t kButtonBase = 256;  // buttons 1..7 follow the 256 keycodes

  // A top-level window of the list, whose changes the desktop hears.
  struct ListedWindow {
    bool destroyed = false;
    bool title_known = false;
    std::string title;
    bool state_known = false;
    bool full_screen = false;
  };

  X11Desktop(Display* display, int xi_opcode, int xkb_event, int randr_event,
             std::string display_name);
  void HandleProperty(unsigned long window, unsigned long atom);
  // Hears the changes of the windows newly in the list and forgets those no longer in it.
  void WatchListed();
  std::string ReadTitle(WindowId window);
  bool ReadFullScreen(WindowId window);
  void Handle(_XEvent& event);
  void ProcessQueued();
  void ReadEventsIfDue();
  void Press(std::size_t index, int vk, bool own);
  void Release(std::size_t index);
  bool DownNow(int vk) const;
  void ReadLocks();
  void ReadKeyboardMapping();
  void ReadActiveWindow();
  // Whether the keyboard belongs to one of this process's windows that take typed text.
  bool TypingIntoOwnWindow() const;
  // Whether another program holds the pointer, or the keyboard, grabbed now. One round trip.
  enum class Grabbed { kPointer, kKeyboard };
  bool GrabbedByAnother(Grabbed device);
  // Whether a pointer grab found over `window` may be the one that the window's client took with
  // the program's own press there and keeps for a moment after the program's release.
  bool PressHoldOf(WindowId window) const;
  // A focus event: the keyboard grab begins or ends, or the focus moves.
  void HandleFocus(const _XEvent& event);
  // Who holds a keyboard grab that has just begun, told by the event that says so.
  void KeyboardGrabBegins();
  // Hears the focus events of the window that has the keyboard focus, wherever it is.
  void WatchFocus();
  void SendKey(int vk, bool down);
  void SendButton(int button, bool down);
  // Selects the raw events of the master devices on the root: keys and buttons, and motion too
  // while a hover reading waits to hear of the next one.
  void SelectRawEvents(bool motion);

  Display* display_;
  int xi_opcode_;
  int xkb_event_;
  int randr_event_;  // -1 without RandR
  // The atoms asked for on every change.
  unsigned long active_atom_ = 0;
  unsigned long stacking_atom_ = 0;
  unsigned long client_list_atom_ = 0;
  unsigned long net_name_atom_ = 0;
  unsigned long state_atom_ = 0;
  unsigned long full_screen_atom_ = 0;
  // Kept answers, and whether an event has made them stale.
  std::vector<WindowId> windows_;  // front to back
  bool windows_stale_ = true;
  WindowId active_ = 0;
  bool active_stale_ = true;
  std::unordered_map<WindowId, ListedWindow> listed_;
  std::array<Key, kButtonBase + 8> keys_{};
  // The request numbers of our own presses, per key or button, oldest first, not heard yet.
  std::array<std::vector<unsigned long>, kButtonBase + 8> own_sent_{};
  std::array<int, 256> down_count_{};  // user's keys down, per virtual-key code
  std::array<bool, 256> latched_{};
  std::array<bool, 256> toggled_{};
  bool caps_lock_ = false;
  bool num_lock_ = false;
  unsigned num_lock_mask_ = 0;
  std::function<bool(WindowId)> takes_text_;
  Display* own_windows_ = nullptr;
  // A window that is never shown, for asking whether another program holds a grab: a grab of it
  // fails, as another program's grab when there is one, else as not shown, and never succeeds.
  unsigned long unshown_ = 0;
  // The keyboard grab in force as far as the events read so far tell, and who holds it.
  enum class KeyboardGrab { kNone, kOwn, kAnother };
  KeyboardGrab keyboard_grab_ = KeyboardGrab::kNone;
  // Whether another program holds the keyboard grabbed now, asked once for the presses read
  // together: a grab of the window that had the focus already moves no focus and sends no event.
  enum class GrabNow { kUnasked, kAnother, kNoOther };
  GrabNow grab_now_ = GrabNow::kUnasked;
  bool GrabbedNowByAnother();
  // The last key press read, while no other event has been read after it: a grab that begins
  // right behind it is a passive grab that the key itself set off, and the key is typed into it.
  std::size_t last_press_ = 0;  // 0: none
  bool last_press_latched_before_ = false;
  bool last_press_generic_latched_before_ = false;
  // The window that had the keyboard focus when it was last read, heard because it is listed, the
  // root, or selected for it alone; read again after the focus moves.
  unsigned long focus_ = 0;
  bool focus_stale_ = true;
  // The window on which the program's last press of the button went down, after a check found it
  // under the cursor; 0 once a check saw the pointer free, or the user pressed a button.
  WindowId cleared_for_press_ = 0;
  WindowId pressed_on_ = 0;
  std::chrono::steady_clock::time_point released_at_{};
  KeyboardMapping mapping_;
  std::chrono::steady_clock::time_point last_read_{};
  bool read_by_event_loop_ = false;
  // The cursor position of the last hover reading, while nothing has moved the cursor since; the
  // first raw motion after it is heard, and then no more until the next reading asks again.
  bool hover_known_ = false;
  bool hearing_motion_ = false;
  ScreenPoint hover_;
  // The top-level window the pointer stood in at the last hover reading (0: the root itself),
  // whose leaving is heard.
  unsigned long pointer_top_level_ = 0;
  // The pointer's position and the top-level window it stands in (0 for none). One round trip.
  bool QueryPointer(ScreenPoint& point, unsigned long& top_level);
  // What the program pressed and has not released: key codes, and the left button.
  std::string display_name_;
  std::set<unsigned> held_keys_;
  bool left_held_ = false;
};

}  // namespace zembrin
