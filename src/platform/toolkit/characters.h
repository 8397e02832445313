// The characters of a text. Texts are UTF-8: a character is one to four bytes. A byte that does
// not begin a well-formed character counts as a character of its own, so every byte of a text
// belongs to exactly one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zembrin {

// The characters of `text`, in order, each as its bytes.
std::vector<std::string> Characters(std::string_view text);

// How many characters `text` holds.
std::size_t CharacterCount(std::string_view text);

}  // namespace zembrin
