// What the dispatcher hands a queue item to: the Latin or the Cyrillic symbol writer. A writer
// reads the current item, returns at once, and draws in later ticks.
#pragma once

namespace zembrin {

class SymbolWriter {
 public:
  virtual ~SymbolWriter() = default;
  virtual void WriteSymbolLatin() = 0;
  virtual void WriteSymbolCyrillic() = 0;
};

}  // namespace zembrin
