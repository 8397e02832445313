#include "platform/x11/virtual_keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace zembrin {

namespace {

constexpr unsigned kEvdevOffset = 8;

// evdev code -> virtual-key code, for the keys that do not depend on Num Lock.
constexpr std::pair<unsigned, int> kFixed[] = {
    {1, 27},   {2, 49},   {3, 50},   {4, 51},   {5, 52},   {6, 53},   {7, 54},   {8, 55},
    {9, 56},   {10, 57},  {11, 48},  {12, 189}, {13, 187}, {14, 8},   {15, 9},   {16, 81},
    {17, 87},  {18, 69},  {19, 82},  {20, 84},  {21, 89},  {22, 85},  {23, 73},  {24, 79},
    {25, 80},  {26, 219}, {27, 221}, {28, 13},  {29, 162}, {30, 65},  {31, 83},  {32, 68},
    {33, 70},  {34, 71},  {35, 72},  {36, 74},  {37, 75},  {38, 76},  {39, 186}, {40, 222},
    {41, 192}, {42, 160}, {43, 220}, {44, 90},  {45, 88},  {46, 67},  {47, 86},  {48, 66},
    {49, 78},  {50, 77},  {51, 188}, {52, 190}, {53, 191}, {54, 161}, {55, 106}, {56, 164},
    {57, 32},  {58, 20},  {59, 112}, {60, 113}, {61, 114}, {62, 115}, {63, 116}, {64, 117},
    {65, 118}, {66, 119}, {67, 120}, {68, 121}, {69, 144}, {70, 145}, {74, 109}, {78, 107},
    {86, 226}, {87, 122}, {88, 123}, {96, 13},  {97, 163}, {98, 111}, {99, 44},  {100, 165},
    {102, 36}, {103, 38}, {104, 33}, {105, 37}, {106, 39}, {107, 35}, {108, 40}, {109, 34},
    {110, 45}, {111, 46}, {119, 19}, {125, 91}, {126, 92}, {127, 93},
};

// Keypad keys: evdev code, code with Num Lock on, code with it off.
constexpr std::array<std::array<int, 3>, 11> kKeypad = {{
    {71, 103, 36},  // 7 / Home
    {72, 104, 38},  // 8 / Up
    {73, 105, 33},  // 9 / Page Up
    {75, 100, 37},  // 4 / Left
    {76, 101, 12},  // 5 / Clear
    {77, 102, 39},  // 6 / Right
    {79, 97, 35},   // 1 / End
    {80, 98, 40},   // 2 / Down
    {81, 99, 34},   // 3 / Page Down
    {82, 96, 45},   // 0 / Insert
    {83, 110, 46},  // . / Delete
}};

// The character keys: virtual-key code and the keysym the key gives unshifted on the US layout.
constexpr std::pair<int, std::uint32_t> kCharacterKeys[] = {
    {186, 0x3b},  // ;
    {187, 0x3d},  // =
    {188, 0x2c},  // ,
    {189, 0x2d},  // -
    {190, 0x2e},  // .
    {191, 0x2f},  // /
    {192, 0x60},  // `
    {219, 0x5b},  // [
    {220, 0x5c},  // backslash
    {221, 0x5d},  // ]
    {222, 0x27},  // '
};

// The unshifted keysym of a character key's virtual-key code, or 0 for any other key.
std::uint32_t UsKeysymOf(int vk) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<std::uint32_t>(vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return static_cast<std::uint32_t>(vk);
  for (const auto& [v, keysym] : kCharacterKeys) {
    if (v == vk) return keysym;
  }
  return 0;
}

}  // namespace

int VirtualKeyOfKeycode(unsigned keycode, bool num_lock) {
  if (keycode < kEvdevOffset) return 0;
  const unsigned evdev = keycode - kEvdevOffset;
  for (const auto& [code, vk] : kFixed) {
    if (code == evdev) return vk;
  }
  for (const auto& key : kKeypad) {
    if (static_cast<unsigned>(key[0]) == evdev) return num_lock ? key[1] : key[2];
  }
  return 0;
}

unsigned KeycodeToSend(int vk) {
  // The main keys come first in the table, so the first match is the one a typist would press.
  for (const auto& [code, v] : kFixed) {
    if (v == vk) return code + kEvdevOffset;
  }
  for (const auto& key : kKeypad) {
    if (key[1] == vk) return static_cast<unsigned>(key[0]) + kEvdevOffset;
  }
  return 0;
}

unsigned KeycodeToSend(int vk, const KeyboardMapping& mapping) {
  const std::uint32_t wanted = UsKeysymOf(vk);
  if (wanted != 0 && mapping.per_keycode > 0) {
    const auto per = static_cast<std::size_t>(mapping.per_keycode);
    for (std::size_t i = 0; i * per < mapping.keysyms.size(); ++i) {
      if (mapping.keysyms[i * per] == wanted) return mapping.min_keycode + static_cast<unsigned>(i);
    }
  }
  return KeycodeToSend(vk);
}

}  // namespace zembrin
