// Everything the program asks of the desktop: the cursor, the left mouse button, key states,
// synthetic keys, top-level windows and the screen. Coordinates are screen pixels. Key codes are
// the program's virtual-key codes (US layout, positional). The key state shows the user's keys
// only: the program's own synthetic presses, and presses typed into the program's own windows,
// neither latch nor show as down (their releases still end a key's down state).
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace zembrin {

using WindowId = std::uint64_t;  // 0 is no window

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Contains(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
};

// Virtual-key codes the program names.
namespace vk {
constexpr int kLButton = 1;
constexpr int kRButton = 2;
constexpr int kMButton = 4;
constexpr int kBack = 8;
constexpr int kReturn = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kMenu = 18;
constexpr int kPause = 19;
constexpr int kCapital = 20;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int k4 = 52;  // Shift+4: the dollar sign's key
constexpr int k5 = 53;  // Shift+5: the percent sign's key
constexpr int k6 = 54;  // Shift+6: the caret's key
constexpr int kZ = 90;
constexpr int kF2 = 113;
constexpr int kF4 = 115;
constexpr int kF8 = 119;
constexpr int kF9 = 120;
constexpr int kF10 = 121;
constexpr int kLShift = 160;
constexpr int kRShift = 161;
constexpr int kLControl = 162;
constexpr int kRControl = 163;
constexpr int kLMenu = 164;
constexpr int kRMenu = 165;
constexpr int kGrave = 192;  // the grave accent's key, left of 1
}  // namespace vk

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Cursor. SetCursorPos keeps the cursor on the screen. A move may be carried out later than
  // it is asked for: a window manager that holds the pointer after a press on a window, until it
  // has handled the press, keeps it where it was pressed, and the moves asked for meanwhile then
  // happen as one. GetCursorPos tells where the cursor stands now; it returns false when the
  // query failed, leaving the point as it was.
  virtual void SetCursorPos(int x, int y) = 0;
  virtual bool GetCursorPos(ScreenPoint& point) = 0;
  // Where the cursor stands, for a reading that places nothing (whether it hovers over a window):
  // the answer of an earlier reading while nothing has moved the cursor since. A warp by another
  // client may go unseen until the next motion or button of any pointer, which is read afresh.
  virtual bool GetHoverPos(ScreenPoint& point) { return GetCursorPos(point); }

  // The left button, pressed or released where the cursor stands; no movement.
  virtual void LeftButtonDown() = 0;
  virtual void LeftButtonUp() = 0;

  // Asynchronous key state: bit 15 (0x8000) the key is down now; bit 0 the key went down since the
  // previous asynchronous query of that key, which the query clears. 16, 17 and 18 answer for
  // either Shift, Ctrl and Alt key; 1, 2 and 4 are the left, right and middle mouse buttons.
  virtual std::int16_t GetAsyncKeyState(int vk) = 0;
  // Synchronous key state: -128 down, -127 down and toggled, 1 toggled, 0 neither.
  virtual std::int16_t GetKeyState(int vk) = 0;
  // False only when GetAsyncKeyState would answer 0 for every code now: no key or button down and
  // none went down since its last asynchronous query. A scan of every code may then pass them by.
  virtual bool AnyKeyDownOrPressed() { return true; }
  // The same for the codes in `codes` alone: false only when GetAsyncKeyState would answer 0 for
  // each of them now. A scan of those codes may then pass them by, whatever the others read.
  virtual bool AnyKeyDownOrPressedAmong(const std::bitset<256>& codes) {
    (void)codes;
    return AnyKeyDownOrPressed();
  }

  // Synthetic key events: the windows receive them, the key state above never shows them.
  virtual void KeyDown(int vk) = 0;
  virtual void KeyUp(int vk) = 0;

  // Releases every key and the left button that the program pressed and has not released yet,
  // so that nothing stays down when writing ends abruptly or the program goes away.
  virtual void ReleaseHeld() = 0;

  // Top-level windows, front to back.
  virtual std::vector<WindowId> TopLevelWindows() = 0;
  virtual std::string WindowTitle(WindowId window) = 0;
  virtual bool WindowExists(WindowId window) = 0;
  virtual bool WindowEnabled(WindowId window) = 0;
  virtual WindowId ForegroundWindow() = 0;
  // Whether the window manager shows the window full screen; false for a window gone.
  virtual bool ShownFullScreen(WindowId window) {
    (void)window;
    return false;
  }
  // Activates the window and raises it to the top.
  virtual void ActivateWindow(WindowId window) = 0;
  virtual void RaiseWindow(WindowId window) = 0;
  virtual void MaximizeWindow(WindowId window) = 0;
  // Whether the cursor stands on the window's own client area with nothing above it there: no
  // other window, no window manager's frame or title bar, no pop-up; and no other program holds
  // the pointer grabbed (an open menu or drop-down list, a drag), which would take the press.
  // Asked only right before a press, so it may cost a round trip.
  virtual bool ClientUnderCursor(WindowId window) = 0;
  // Whether another program holds the keyboard grabbed now (a menu, a password prompt, the window
  // manager's own menu): the keys the program sends would go to it, whichever window is active.
  // A grab of the program's own windows is not another program's. False where the desktop
  // cannot tell.
  virtual bool KeyboardGrabbedByAnother() { return false; }
  // Names the board the program writes on (0: none found). Once one is named, keys typed while
  // the keyboard focus is on a window that is neither the board nor one of the program's own are
  // typed into that window and never show in the key state.
  virtual void SetBoardWindow(WindowId window) { (void)window; }

  // "The screen": the primary monitor, where the pen starts and the main window stands.
  virtual ScreenRect Screen() = 0;
  // All that the cursor can reach, every monitor included.
  virtual ScreenRect WholeScreen() { return Screen(); }

  // Makes the US English layout the active keyboard layout for the program.
  virtual void ActivateUsLayout() = 0;
};

}  // namespace zembrin
