/*
 * Turns the desktop's key states into yes or no answers and passes synthetic keys and the layout
 * change straight on to it.
 */
#include "engine/keyboard_primitives.h"

#include "app/program.h"

namespace zembrin {

namespace {
// The top bit means down now; a state with only the low bit set does not count.
bool DownNow(std::int16_t state) { return (static_cast<std::uint16_t>(state) & 0x8000u) != 0; }
}  // namespace

bool KeyboardPrimitives::IsCtrlDown() { return DownNow(p_.desktop.GetAsyncKeyState(vk::kControl)); }

bool KeyboardPrimitives::IsShiftDown() { return DownNow(p_.desktop.GetAsyncKeyState(vk::kShift)); }

bool KeyboardPrimitives::IsLeftButtonDown() {
  return DownNow(p_.desktop.GetAsyncKeyState(vk::kLButton));
}

bool KeyboardPrimitives::CapsLockOn() {
  std::int16_t state = p_.desktop.GetKeyState(vk::kCapital);
  // 1 is toggled on with the key up, -127 (0xFF81) toggled on with the key held.
  return state == 1 || state == -127;
}

void KeyboardPrimitives::SendKeyDown(int vk) { p_.desktop.KeyDown(vk); }

void KeyboardPrimitives::SendKeyUp(int vk) { p_.desktop.KeyUp(vk); }

void KeyboardPrimitives::ActivateUsLayout() { p_.desktop.ActivateUsLayout(); }

}  // namespace zembrin
