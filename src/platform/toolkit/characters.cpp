/*
 * Cuts UTF-8 text into characters by stepping from the first byte of one to the first byte of the
 * next. Both public functions step by the same length, so the count equals the size of the list.
 */
#include "platform/toolkit/characters.h"

namespace zembrin {

namespace {

// The length of the well-formed character at `at`, or 1 for a byte that begins none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  // A character cut short by the end of the text counts byte by byte: a final E2 82 gives two
  // characters of one byte each.
  if (at + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    out.emplace_back(text.substr(at, length));
    at += length;
  }
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
  return count;
}

}  // namespace zembrin
