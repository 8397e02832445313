// The keys the program sends, looked up in a keyboard mapping, and the keys it reads, by position.
#include "platform/x11/virtual_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "platform/desktop.h"

namespace zembrin {
namespace {

// X keycodes of a few keys by position (evdev + 8) on a PC keyboard.
constexpr unsigned kKeyQ = 24, kKeyW = 25, kKeyY = 29, kKeyA = 38, kKeySemicolon = 47, kKeyZ = 52,
                   kKeyM = 58, kKeyComma = 59, kKey1 = 10, kKeySpace = 65, kKeyLeftCtrl = 37,
                   kKeyMinus = 20, kKeySlash = 61;

// A mapping of two keysyms per keycode (unshifted, shifted) from keycode 8 to 255, every key
// empty except those given.
KeyboardMapping Mapping(const std::map<unsigned, std::pair<std::uint32_t, std::uint32_t>>& keys) {
  KeyboardMapping m;
  m.min_keycode = 8;
  m.per_keycode = 2;
  m.keysyms.assign((256 - 8) * 2, 0);
  for (const auto& [keycode, syms] : keys) {
    m.keysyms[(keycode - 8) * 2] = syms.first;
    m.keysyms[(keycode - 8) * 2 + 1] = syms.second;
  }
  return m;
}

constexpr std::uint32_t kSpaceSym = 0x20, kControlL = 0xffe3;

TEST(VirtualKeys, SentKeysGiveTheSameCharacterOnEveryLayout) {
  const KeyboardMapping us = Mapping({{kKeyQ, {'q', 'Q'}},
                                      {kKeyW, {'w', 'W'}},
                                      {kKeyY, {'y', 'Y'}},
                                      {kKeyA, {'a', 'A'}},
                                      {kKeyZ, {'z', 'Z'}},
                                      {kKeyM, {'m', 'M'}},
                                      {kKey1, {'1', '!'}},
                                      {kKeySemicolon, {';', ':'}},
                                      {kKeySpace, {kSpaceSym, kSpaceSym}},
                                      {kKeyLeftCtrl, {kControlL, 0}}});
  // German: Y and Z change places; the ; is shifted on the comma key.
  const KeyboardMapping german = Mapping({{kKeyQ, {'q', 'Q'}},
                                          {kKeyW, {'w', 'W'}},
                                          {kKeyY, {'z', 'Z'}},
                                          {kKeyA, {'a', 'A'}},
                                          {kKeyZ, {'y', 'Y'}},
                                          {kKeyM, {'m', 'M'}},
                                          {kKey1, {'1', '!'}},
                                          {kKeyComma, {',', ';'}},
                                          {kKeyMinus, {0xdf, '?'}},
                                          {kKeySlash, {'-', '_'}},
                                          {kKeySpace, {kSpaceSym, kSpaceSym}},
                                          {kKeyLeftCtrl, {kControlL, 0}}});
  // French: A and Q, Z and W change places; the digits are shifted; M sits right of L.
  const KeyboardMapping french = Mapping({{kKeyQ, {'a', 'A'}},
                                          {kKeyW, {'z', 'Z'}},
                                          {kKeyY, {'y', 'Y'}},
                                          {kKeyA, {'q', 'Q'}},
                                          {kKeyZ, {'w', 'W'}},
                                          {kKeySemicolon, {'m', 'M'}},
                                          {kKeyM, {',', '?'}},
                                          {kKey1, {'&', '1'}},
                                          {kKeySpace, {kSpaceSym, kSpaceSym}},
                                          {kKeyLeftCtrl, {kControlL, 0}}});
  struct Case {
    const char* layout;
    const KeyboardMapping* mapping;
    int vk;
    unsigned keycode;
  } cases[] = {
      {"US", &us, 90, kKeyZ},
      {"US", &us, 89, kKeyY},
      {"US", &us, 65, kKeyA},
      {"US", &us, 186, kKeySemicolon},
      {"German", &german, 90, kKeyY},  // Ctrl+Z stays Ctrl+Z, not Ctrl+Y
      {"German", &german, 89, kKeyZ},
      {"German", &german, 65, kKeyA},
      {"German", &german, 189, kKeySlash},
      // A character no key gives unshifted goes by position.
      {"German", &german, 186, kKeySemicolon},
      {"French", &french, 90, kKeyW},  // not Ctrl+W
      {"French", &french, 65, kKeyQ},
      {"French", &french, 81, kKeyA},
      {"French", &french, 77, kKeySemicolon},
      {"French", &french, 49, kKey1},  // shifted there: by position
      // Keys without a character are the same keys on every layout.
      {"German", &german, vk::kSpace, kKeySpace},
      {"German", &german, vk::kLControl, kKeyLeftCtrl},
      {"French", &french, vk::kLShift, 50},
      {"French", &french, vk::kLMenu, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.vk));
    EXPECT_EQ(KeycodeToSend(c.vk, *c.mapping), c.keycode);
  }
  // An empty mapping: everything by position.
  EXPECT_EQ(KeycodeToSend(90, KeyboardMapping{}), kKeyZ);
}

TEST(VirtualKeys, TheUsersKeysAreReadByPosition) {
  // Whatever the layout gives, the key at the US Z position reads as Z, and so on.
  EXPECT_EQ(VirtualKeyOfKeycode(kKeyZ, false), 90);
  EXPECT_EQ(VirtualKeyOfKeycode(kKeyY, false), 89);
  EXPECT_EQ(VirtualKeyOfKeycode(kKeyQ, false), 81);
  EXPECT_EQ(VirtualKeyOfKeycode(kKeyLeftCtrl, false), vk::kLControl);
  // Keypad 1: a digit with Num Lock, End without.
  EXPECT_EQ(VirtualKeyOfKeycode(87, true), 97);
  EXPECT_EQ(VirtualKeyOfKeycode(87, false), 35);
  EXPECT_EQ(VirtualKeyOfKeycode(3, false), 0);
}

}  // namespace
}  // namespace zembrin
