// The desktop on X11: cursor, button and key output through XTest; the press latches from XInput2
// raw events (the XTest device included) and the live state from the keymap and the pointer;
// Caps Lock from XKB; top-level windows through EWMH.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop.h"

using Display = struct _XDisplay;

namespace zembrin {

class X11Desktop : public Desktop {
 public:
  // Opens the display named by DISPLAY; Open returns nullptr when there is none, or when XTest or
  // XInput 2 is missing (the message says which).
  static std::unique_ptr<X11Desktop> Open(std::string* message);
  ~X11Desktop() override;

  void SetCursorPos(int x, int y) override;
  bool GetCursorPos(ScreenPoint& point) override;
  void LeftButtonDown() override;
  void LeftButtonUp() override;
  std::int16_t GetAsyncKeyState(int vk) override;
  std::int16_t GetKeyState(int vk) override;
  void KeyDown(int vk) override;
  void KeyUp(int vk) override;
  void ReleaseHeld() override;
  // The same through a connection of its own, for when this one may be broken (the program is
  // going away because the X connection was lost).
  void ReleaseHeldThroughNewConnection();
  std::vector<WindowId> TopLevelWindows() override;
  std::string WindowTitle(WindowId window) override;
  bool WindowExists(WindowId window) override;
  bool WindowEnabled(WindowId window) override;
  WindowId ForegroundWindow() override;
  void ActivateWindow(WindowId window) override;
  void RaiseWindow(WindowId window) override;
  void MaximizeWindow(WindowId window) override;
  ScreenRect Screen() override;
  void ActivateUsLayout() override {}

  // Reads the raw key and button events that have arrived, setting the press latches. Called
  // before every key-state query, and by the event loop when the connection has data.
  void DrainEvents();
  int EventFd() const;
  Display* display() const { return display_; }

 private:
  X11Desktop(Display* display, int xi_opcode, std::string display_name);
  bool NumLockOn();
  bool KeyDownNow(int vk);
  void Latch(int vk);
  void SendKey(int vk, bool down);

  Display* display_;
  int xi_opcode_;
  std::array<bool, 256> latched_{};
  std::array<bool, 256> toggled_{};
  // What the program pressed and has not released: key codes, and the left button.
  std::string display_name_;
  std::set<unsigned> held_keys_;
  bool left_held_ = false;
};

}  // namespace zembrin
