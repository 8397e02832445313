// The fixed tables of the palette's side: the key names of the F-key row, the descriptions of
// the pressed-key display, and the key code of a typed character.
#pragma once

#include <optional>
#include <string>

namespace zembrin {

// The name the F-key row shows for an item (code and case flag as queue texts, compared as
// numbers); no value when the item is shown by its picture.
std::optional<std::string> FKeyName(const std::string& code, const std::string& case_flag);

// The description the pressed-key display shows for an item; no value for a picture.
std::optional<std::string> PressedKeyDescription(const std::string& code,
                                                 const std::string& case_flag);

// The character's key on the US layout times 10 plus its case (1 with Shift); no value for a
// character without a key, and for a text that is not one character.
std::optional<int> KeyCodeOfChar(const std::string& character);

}  // namespace zembrin
