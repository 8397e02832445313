// The fixed table between X keycodes (evdev + 8) and the program's virtual-key codes: US layout,
// by position; the user's keys are read this way on every layout. Keypad keys give the number
// codes while Num Lock is on and the navigation codes otherwise.
#pragma once

#include <cstdint>
#include <vector>

namespace zembrin {

// The virtual-key code of an X keycode, or 0 for a key the program does not know.
int VirtualKeyOfKeycode(unsigned keycode, bool num_lock);

// The keycode to press for a synthetic key of that code by position (the US key), or 0.
unsigned KeycodeToSend(int vk);

// The keyboard mapping in use: for each keycode from `min_keycode` on, `per_keycode` keysyms
// (group 1 unshifted first).
struct KeyboardMapping {
  unsigned min_keycode = 8;
  int per_keycode = 0;
  std::vector<std::uint32_t> keysyms;
};

// The keycode to press so that the key gives the character of the virtual key on the US layout,
// in the mapping in use: a letter, digit or sign is looked up by the keysym its key gives
// unshifted; other keys, and characters the mapping gives on no key unshifted, go by position.
unsigned KeycodeToSend(int vk, const KeyboardMapping& mapping);

}  // namespace zembrin
