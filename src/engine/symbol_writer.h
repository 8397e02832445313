// What the dispatcher hands a queue item to: the Latin or the Cyrillic symbol writer. A writer
// reads the current item, returns at once, and draws in later ticks.
#pragma once

#include <string>

namespace zembrin {

class SymbolWriter {
 public:
  virtual ~SymbolWriter() = default;
  virtual void WriteSymbolLatin() = 0;
  virtual void WriteSymbolCyrillic() = 0;
  // Whether the item (code and case flag as queued), taken after `prev_key`, would send nothing
  // to the desktop: no cursor move, no press, no key. Such an item changes only the program's own
  // state and may be written while the board is not in front. A writer that cannot tell says no.
  virtual bool SendsNothing(bool latin, const std::string& code, const std::string& queued_case,
                            const std::string& prev_key) const {
    (void)latin, (void)code, (void)queued_case, (void)prev_key;
    return false;
  }
  // Whether the item, as above, would send keys to the board (Back's Ctrl+Z).
  virtual bool SendsKeys(bool latin, const std::string& code, const std::string& queued_case,
                         const std::string& prev_key) const {
    (void)latin, (void)code, (void)queued_case, (void)prev_key;
    return false;
  }
};

}  // namespace zembrin
