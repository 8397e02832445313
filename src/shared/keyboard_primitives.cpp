/*
 * Answers key and button questions from the desktop's key states and passes synthetic keys and the
 * layout change straight on; both Shift questions share one latch, which a reading sets and
 * ShiftDownOrPressed empties.
 */
#include "shared/keyboard_primitives.h"

#include <utility>

#include "platform/desktop.h"

namespace zembrin {

namespace {
bool DownNow(std::int16_t state) { return (static_cast<std::uint16_t>(state) & 0x8000u) != 0; }
bool PressedSinceLastQuery(std::int16_t state) { return (state & 1) != 0; }
}  // namespace

bool KeyboardPrimitives::IsCtrlDown() { return DownNow(desktop_.GetAsyncKeyState(vk::kControl)); }

bool KeyboardPrimitives::IsShiftDown() {
  const std::int16_t state = desktop_.GetAsyncKeyState(vk::kShift);
  // The system clears this bit as it reports it, so the press is kept here or ShiftDownOrPressed
  // would miss it.
  if (PressedSinceLastQuery(state)) shift_pressed_ = true;
  return DownNow(state);
}

bool KeyboardPrimitives::ShiftDownOrPressed() {
  const bool down = IsShiftDown();
  // The exchange stands first so that it also runs while Shift is down; otherwise the same press
  // would be reported again later.
  return std::exchange(shift_pressed_, false) || down;
}

bool KeyboardPrimitives::IsLeftButtonDown() {
  return DownNow(desktop_.GetAsyncKeyState(vk::kLButton));
}

bool KeyboardPrimitives::CapsLockOn() {
  std::int16_t state = desktop_.GetKeyState(vk::kCapital);
  // 1 is toggled with the key up; -127 is 0xFF81, toggled with the key held.
  return state == 1 || state == -127;
}

void KeyboardPrimitives::SendKeyDown(int vk) { desktop_.KeyDown(vk); }

void KeyboardPrimitives::SendKeyUp(int vk) { desktop_.KeyUp(vk); }

void KeyboardPrimitives::ActivateUsLayout() { desktop_.ActivateUsLayout(); }

}  // namespace zembrin
