/*
 * Builds and reads the tags that tie a queued item to its record, and uses them to move the cursor
 * before the item is written. A replayed item goes to its stored position, a copied one to its
 * record's position plus the copy offset.
 */
#include "engine/copy_position.h"

#include "platform/desktop.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"

namespace zembrin {

std::string MakeRecordRef(int index, const std::string& case_flag) {
  return "5" + DecimalText(index) + case_flag;
}

std::optional<int> RecordRefIndex(const std::string& tag) {
  if (tag.empty() || tag[0] != '5') return std::nullopt;
  if (tag.size() < 3) throw TickFailure("tag without an index: " + tag);
  // "5120" gives index 12 and case "0". Without a case character the last digit would be lost:
  // "512" reads as 1.
  const std::string index = tag.substr(1, tag.size() - 2);
  for (char c : index) {
    if (c < '0' || c > '9') throw TickFailure("tag index is not a number: " + tag);
  }
  const std::size_t first = index.find_first_not_of('0');
  const std::string digits = first == std::string::npos ? "0" : index.substr(first);
  // With leading zeros gone, at most five digits reach std::stoi, which cannot overflow on them.
  if (digits.size() > 5) throw TickFailure("tag index out of range: " + tag);
  const int k = std::stoi(digits);
  if (k > kHistoryLast) throw TickFailure("tag index out of range: " + tag);
  return k;
}

void CopyPosition::ObrabotkaList2() {
  Globals& g = g_;
  const SymbolQueue& queue = form1_.Queue;
  const int position = queue.List1().ListIndex();
  if (g.StoredStepping == 1) {
    const std::optional<int> k = RecordRefIndex(TagAt(queue.StoredRef(), position));
    if (k) {
      const auto slot = static_cast<std::size_t>(*k);
      desktop_.SetCursorPos(g.StoredX[slot], g.StoredY[slot]);
    }
    // Cleared even when the item has no tag, so one step serves one item.
    g.StoredStepping = 0;
    return;
  }
  const std::optional<int> k = RecordRefIndex(TagAt(queue.CopyRef(), position));
  if (k) {
    const HistoryRecord& r = g.History.Record(*k);
    desktop_.SetCursorPos(r.x + g.CopyOffsetX, r.y + g.CopyOffsetY);
  }
}

}  // namespace zembrin
