/*
 * Translates between key codes and text by fixed tables. FKeyName and PressedKeyDescription read
 * the code and the case flag as numbers, answer a few special codes first, and then share
 * CommonCase0 for case 0 and the sign and digit tables for case 1. KeyCodeOfChar goes the other
 * way, from a character to a code and case in one number. An empty result means that no table has
 * an entry.
 */
#include "shared/key_tables.h"

#include <cmath>

#include "platform/toolkit/numbers.h"
#include "shared/item_codes.h"

namespace zembrin {

namespace {

// A queue text as a whole number, when it reads as one.
std::optional<int> Whole(const std::string& text) {
  const std::optional<double> v = DecimalValue(text);
  // The size limit keeps the cast below within the range of int. "13" gives 13, while "2.5" gives
  // no value.
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) return std::nullopt;
  return static_cast<int>(*v);
}

struct SignKey {
  int code;
  const char* unshifted;
  const char* shifted;
};

constexpr SignKey kSignKeys[] = {
    {189, "-", "_"}, {187, "=", "+"},  {219, "[", "{"}, {220, "\\", "|"}, {221, "]", "}"},
    {186, ";", ":"}, {222, "'", "\""}, {188, ",", "<"}, {190, ".", ">"},  {191, "/", "?"},
};

// Indexed by the digit. These are display names and not always the character on the key: 6 gives
// "Up" and 8 gives ".", so KeyCodeOfChar does not search this table.
constexpr const char* kShiftedDigits[] = {")", "!", "@", "#", "$", "%", "Up", "&", ".", "("};

struct Named {
  int code;
  const char* name;
};

constexpr Named kNavigation[] = {{45, "Insert"}, {46, "Delete"}, {36, "Home"}, {35, "End"}};
constexpr Named kKeypadSigns[] = {{111, ":"}, {106, "."}, {109, "-"}, {107, "+"}, {110, ","}};

// The rows both tables share for case 0: digits, letters, sign keys, navigation, the keypad.
std::optional<std::string> CommonCase0(int code) {
  if (code >= 48 && code <= 57) return std::string(1, static_cast<char>(code));
  // Letter codes are the capitals, and 32 more is the small letter: 65 becomes 97, "a".
  if (code >= 65 && code <= 90) return std::string(1, static_cast<char>(code + 32));
  for (const SignKey& k : kSignKeys) {
    if (k.code == code) return k.unshifted;
  }
  for (const Named& n : kNavigation) {
    if (n.code == code) return n.name;
  }
  // Keypad digits read like those of the main row: 96 gives "0" and 105 gives "9".
  if (code >= 96 && code <= 105) return std::string(1, static_cast<char>('0' + code - 96));
  for (const Named& n : kKeypadSigns) {
    if (n.code == code) return n.name;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FKeyName(const std::string& code_text, const std::string& case_text) {
  const std::optional<int> code = Whole(code_text);
  if (!code) return std::nullopt;
  const int c = *code;
  // Tested before the case flag is read, so these two keys have a name even when the flag is not a
  // number.
  if (c == 8) return "Backspace";
  if (c == 27) return "Esc";
  const std::optional<int> case_flag = Whole(case_text);
  if (!case_flag) return std::nullopt;
  if (*case_flag == 0) {
    if (c == 13) return "Enter";
    if (c == 32) return "Space";
    if (c == 192) return "`";
    return CommonCase0(c);
  }
  if (*case_flag != 1) return std::nullopt;
  if (c == 192) return "~";
  if (c >= 48 && c <= 57) return kShiftedDigits[c - 48];
  if (c >= 65 && c <= 90) return std::string(1, static_cast<char>(c));
  for (const SignKey& k : kSignKeys) {
    if (k.code == c) return k.shifted;
  }
  // Navigation and keypad codes end here with case 1, because their tables serve case 0 only.
  return std::nullopt;
}

std::optional<std::string> PressedKeyDescription(const std::string& code_text,
                                                 const std::string& case_text) {
  const std::optional<int> code = Whole(code_text);
  if (!code) return std::nullopt;
  const int c = *code;
  if (c == 8) return "Backspace";
  if (c == 27) return "Esc -> Up";
  // The mode codes, too, are answered whatever the case flag holds.
  if (c == LatinModeCode || c == CyrillicModeCode) return "Change keyboard";
  const std::optional<int> case_flag = Whole(case_text);
  if (!case_flag) return std::nullopt;
  if (*case_flag == 0) {
    switch (c) {
      case 115:
        return "F4";
      case 37:
        return "left arrow";
      case 38:
        return "up arrow";
      case 39:
        return "right arrow";
      case 40:
        return "down arrow";
      case 13:
        return "Enter";
      case 32:
        return "Space";
      case 20:
        return "Caps Lock";
      case 192:
        return "` -> Down";
      case 119:
        return "F8";
      case 120:
        return "F9";
      case 121:
        return "F10";
      default:
        return CommonCase0(c);
    }
  }
  if (*case_flag != 1) return std::nullopt;
  if (c == 192) return "` -> ~";
  if (c >= 48 && c <= 57) {
    // Shows the plain key and then its result: code 50 with case 1 gives "2 -> @".
    return std::string(1, static_cast<char>(c)) + " -> " + kShiftedDigits[c - 48];
  }
  if (c >= 65 && c <= 90) {
    return std::string(1, static_cast<char>(c + 32)) + " -> " + static_cast<char>(c);
  }
  for (const SignKey& k : kSignKeys) {
    if (k.code == c) return std::string(k.unshifted) + " -> " + k.shifted;
  }
  return std::nullopt;
}

// Dividing the result by 10 gives the code, and the remainder is the case: "a" gives 650 and "A"
// gives 651.
std::optional<int> KeyCodeOfChar(const std::string& text) {
  if (text.size() != 1) return std::nullopt;
  const char ch = text[0];
  if (ch >= '0' && ch <= '9') return (48 + (ch - '0')) * 10;
  if (ch >= 'a' && ch <= 'z') return (65 + (ch - 'a')) * 10;
  if (ch >= 'A' && ch <= 'Z') return (65 + (ch - 'A')) * 10 + 1;
  switch (ch) {
    case ')':
      return 481;
    case '!':
      return 491;
    case '#':
      return 511;
    case '$':
      return 521;
    case '&':
      return 551;
    case '*':
      return 561;
    case '(':
      return 571;
    case '@':
      // Not a key but item code 1013 with case 0, from the range of the symbol codes.
      return 10130;
    default:
      break;
  }
  // Signs come from the main keys and not from the keypad: "+" gives 1871, from code 187 with
  // Shift, and never 107.
  for (const SignKey& k : kSignKeys) {
    if (k.unshifted[0] == ch) return k.code * 10;
    if (k.shifted[0] == ch) return k.code * 10 + 1;
  }
  return std::nullopt;
}

}  // namespace zembrin
