/*
 * Holds the queue as two parallel lists, so each insertion and each move of the current item is
 * made in both to keep their indices matched. Producers append at the end or insert behind the
 * current item. The tag tables may be shorter than the lists, since they grow only when a tag is
 * stored.
 */
#include "shared/symbol_queue.h"

#include <utility>

#include "platform/toolkit/failure.h"

namespace zembrin {

namespace {
// TagAt returns a reference, so the text for a missing tag must outlive the call.
const std::string kNoTag;
}  // namespace

const std::string& TagAt(const std::vector<std::string>& tags, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= tags.size()) return kNoTag;
  return tags[static_cast<std::size_t>(position)];
}

void SetTagAt(std::vector<std::string>& tags, int position, std::string tag) {
  if (position < 0) throw TickFailure("negative queue position");
  const auto slot = static_cast<std::size_t>(position);
  if (slot >= tags.size()) tags.resize(slot + 1);
  tags[slot] = std::move(tag);
}

void SymbolQueue::Append(const std::string& code, const std::string& case_flag) {
  List1_.AddItem(code);
  List2_.AddItem(case_flag);
  QueueCount_ += 1;
}

void SymbolQueue::AppendCopied(const std::string& code, const std::string& case_flag,
                               std::string tag) {
  Append(code, case_flag);
  // Append has to run first: only then is ListCount() - 1 the new item's position.
  SetTagAt(CopyRef_, List1_.ListCount() - 1, std::move(tag));
}

void SymbolQueue::AppendReplayed(const std::string& code, const std::string& case_flag,
                                 std::string tag) {
  Append(code, case_flag);
  SetTagAt(StoredRef_, List1_.ListCount() - 1, std::move(tag));
}

void SymbolQueue::InsertBehindCurrent(const std::string& code, const std::string& case_flag,
                                      int behind) {
  // With item 4 current, `behind` 0 inserts at 5 and 2 at 7.
  const int position = List1_.ListIndex() + 1 + behind;
  List1_.InsertItem(position, code);
  List2_.InsertItem(position, case_flag);
  for (std::vector<std::string>* tags : {&CopyRef_, &StoredRef_}) {
    // A table that ends before this position has no tags to shift.
    if (static_cast<std::size_t>(position) < tags->size()) {
      tags->insert(tags->begin() + position, std::string());
    }
  }
  QueueCount_ += 1;
}

void SymbolQueue::Advance() {
  List1_.SetListIndex(List1_.ListIndex() + 1);
  List2_.SetListIndex(List2_.ListIndex() + 1);
}

void SymbolQueue::SetPosition(int position) {
  List1_.SetListIndex(position);
  List2_.SetListIndex(position);
}

void SymbolQueue::DropWaiting() {
  // With 5 items, the count and the current index both become 4.
  QueueCount_ = List1_.ListCount() - 1;
  List1_.SetListIndex(List1_.ListCount() - 1);
  List2_.SetListIndex(List2_.ListCount() - 1);
}

void SymbolQueue::Clear() {
  CopyRef_.clear();
  StoredRef_.clear();
  List1_.Clear();
  List2_.Clear();
}

void SymbolQueue::UntagStored(int last) {
  for (int i = 0; i <= last; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Positions past the table's end are skipped, so it does not grow here.
    if (k < StoredRef_.size()) StoredRef_[k] = "0";
  }
}

}  // namespace zembrin
