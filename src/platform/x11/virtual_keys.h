// The fixed table between X keycodes (evdev + 8) and the program's virtual-key codes: US layout,
// by position. Keypad keys give the number codes while Num Lock is on and the navigation codes
// otherwise.
#pragma once

#include <vector>

namespace zembrin {

// The virtual-key code of an X keycode, or 0 for a key the program does not know.
int VirtualKeyOfKeycode(unsigned keycode, bool num_lock);

// The X keycodes that give a virtual-key code (several keys can give the same code).
std::vector<unsigned> KeycodesOfVirtualKey(int vk, bool num_lock);

// The keycode to press for a synthetic key of that code, or 0.
unsigned KeycodeToSend(int vk);

}  // namespace zembrin
