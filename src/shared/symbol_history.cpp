/*
 * Keeps records in a fixed table where HistIndex_ is both the count and the next free slot. Every
 * record write goes through HistorySlot, so a bad index throws before anything changes.
 * SetPenBefore must run ahead of Push, which fills the same slot and then moves on.
 */
#include "shared/symbol_history.h"

#include <utility>

#include "platform/toolkit/failure.h"

namespace zembrin {

std::size_t HistorySlot(int i) {
  if (i < 0 || i > kHistoryLast) throw TickFailure("history index out of range");
  return static_cast<std::size_t>(i);
}

void SymbolHistory::SetPenBefore(int x, int y) {
  HistoryRecord& r = records_[HistorySlot(HistIndex_)];
  r.prev_x = x;
  r.prev_y = y;
}

void SymbolHistory::Push(const std::string& key, const std::string& case_flag, std::int16_t x,
                         std::int16_t y, int mode, int two_strokes) {
  HistoryRecord& r = records_[HistorySlot(HistIndex_)];
  r.x = x;
  r.y = y;
  r.key = key;
  r.case_flag = case_flag;
  r.mode = mode;
  r.two_strokes = two_strokes;
  r.drawn = true;
  HistIndex_ += 1;
}

void SymbolHistory::SetOneStroke(int i) { records_[HistorySlot(i)].two_strokes = 0; }
void SymbolHistory::SetNotDrawn(int i) { records_[HistorySlot(i)].drawn = false; }

void SymbolHistory::DropLast() {
  // With 3 records counted, slot 2 is the last; with none, index -1 throws before the count moves.
  HistoryRecord& r = records_[HistorySlot(HistIndex_ - 1)];
  r.x = 0;
  r.y = 0;
  r.key = "0";
  r.case_flag = "0";
  HistIndex_ -= 1;
}

void SymbolHistory::DropLastKeepingKey() {
  HistoryRecord& r = records_[HistorySlot(HistIndex_ - 1)];
  r.x = 0;
  r.y = 0;
  HistIndex_ -= 1;
}

void SymbolHistory::Clear(int last) {
  // Running downward makes a `last` above 10000 throw before any entry is cleared.
  for (int i = last; i >= 0; --i) records_[HistorySlot(i)] = HistoryRecord{"0", "0"};
  HistIndex_ = 0;
}

void SymbolHistory::Store(int i, HistoryRecord record) {
  records_[HistorySlot(i)] = std::move(record);
}

}  // namespace zembrin
