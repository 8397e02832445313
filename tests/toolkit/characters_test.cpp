/*
 * Checks how text is cut into UTF-8 characters: a well-formed sequence stays whole, and a byte
 * that belongs to none comes out alone, so the pieces joined give the text back.
 */
#include "platform/toolkit/characters.h"

#include <gtest/gtest.h>

namespace zembrin {
namespace {

TEST(Characters, SplitsUtf8TextIntoCharacters) {
  // Some literals are cut in two because a hex escape takes in each hex digit after it: "\xb6"
  // written together with "1" would read as \xb61, too large for a char.
  const struct {
    std::string text;
    std::vector<std::string> characters;
  } cases[] = {
      {"", {}},
      {"a1", {"a", "1"}},
      {"\xd0\xb6" "1", {"\xd0\xb6", "1"}},                           // Cyrillic zhe
      {"\xcf\x80", {"\xcf\x80"}},                                    // pi
      {"\xe2\x88\x9e" "x", {"\xe2\x88\x9e", "x"}},                   // infinity
      {"\xf0\x9d\x91\xa5", {"\xf0\x9d\x91\xa5"}},                    // four bytes
      {"\xd0" "1", {"\xd0", "1"}},                                   // cut short
      {"\x80\xbf", {"\x80", "\xbf"}},                                // stray continuations
      {"\xe2\x88", {"\xe2", "\x88"}},                                // ends inside a character
      {"\xc0\xaf", {"\xc0", "\xaf"}},                                // an over-long form
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Characters(c.text), c.characters) << c.text;
    EXPECT_EQ(CharacterCount(c.text), c.characters.size()) << c.text;
  }
}

}  // namespace
}  // namespace zembrin
