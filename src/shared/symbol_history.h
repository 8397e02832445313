// The symbol history: a record for every symbol written and every pen command, in writing order,
// HistIndex of them counted. Every change to a record goes through the operations here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/toolkit/paged_array.h"

namespace zembrin {

constexpr int kHistoryLast = 10000;  // history entries 0 to 10000
constexpr std::size_t kHistorySize = kHistoryLast + 1;

// Checks a history index against 0..10000 (TickFailure outside).
std::size_t HistorySlot(int i);

struct HistoryRecord {
  std::string key{};        // the item code
  std::string case_flag{};  // its case flag
  std::int16_t x = 0;       // the pen where the record began
  std::int16_t y = 0;
  int mode = 0;         // the writing level: 0 on the line, 1 exponent, 2 index
  int two_strokes = 0;  // 1: a glyph drawn in two strokes
  bool drawn = true;    // false: a glyph none of whose strokes reached the board
  int prev_x = 0;       // the pen before a pen command
  int prev_y = 0;
};

class SymbolHistory {
 public:
  int HistIndex() const { return HistIndex_; }
  // Entry i (0..10000), counted or not; an entry never written reads as empty.
  const HistoryRecord& Record(int i) const { return records_[HistorySlot(i)]; }

  // Notes, in the entry at HistIndex, where the pen was before the command about to be recorded.
  void SetPenBefore(int x, int y);
  // Stores the record at HistIndex and counts it; the pen before it stays as SetPenBefore left
  // it. Beyond the last entry it fails and changes nothing.
  void Push(const std::string& key, const std::string& case_flag, std::int16_t x, std::int16_t y,
            int mode, int two_strokes);
  // Record i is marked as drawn in one stroke.
  void SetOneStroke(int i);
  // Record i is marked as a glyph that left nothing on the board; a push marks its record drawn.
  void SetNotDrawn(int i);
  // The last record leaves the history; its entry reads key and case "0" and place 0, the rest
  // stays. An empty history fails and changes nothing.
  void DropLast();
  // The same with only the place cleared: its key and case stay in the entry.
  void DropLastKeepingKey();
  // The last record is no longer counted; its entry keeps all it holds.
  void UncountLast() { HistIndex_ -= 1; }
  // Entries 0 to `last` are cleared (key and case "0", the numbers 0) and counting starts again.
  void Clear(int last);
  void SetHistIndex(int index) { HistIndex_ = index; }
  // Writes entry i whole, as a test sets a history up.
  void Store(int i, HistoryRecord record);

 private:
  PagedArray<HistoryRecord, kHistorySize> records_;
  int HistIndex_ = 0;
};

}  // namespace zembrin
