// The symbol queue: the item codes in List1, their case flags in List2 at the same indices,
// QueueCount, and the copy (F4) and replay (F2) tags kept beside the items by queue position.
// Every producer and the dispatcher change it only through the operations here.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/controls.h"

namespace zembrin {

// The tag at a queue position, or the empty text where none was ever stored.
const std::string& TagAt(const std::vector<std::string>& tags, int position);
// Stores a tag at a queue position; the table grows with the queue.
void SetTagAt(std::vector<std::string>& tags, int position, std::string tag);

class SymbolQueue {
 public:
  const ListBox& List1() const { return List1_; }
  const ListBox& List2() const { return List2_; }
  long long QueueCount() const { return QueueCount_; }
  // The copy and replay tags by queue position.
  const std::vector<std::string>& CopyRef() const { return CopyRef_; }
  const std::vector<std::string>& StoredRef() const { return StoredRef_; }

  // Appends an item with its case flag and counts it.
  void Append(const std::string& code, const std::string& case_flag);
  // Appends a copied item, tagged with the record it copies.
  void AppendCopied(const std::string& code, const std::string& case_flag, std::string tag);
  // Appends a replayed item, tagged with the recording entry it replays.
  void AppendReplayed(const std::string& code, const std::string& case_flag, std::string tag);
  // Counts an item that was given up without putting it in the lists.
  void CountWithoutItem() { QueueCount_ += 1; }
  // Inserts an item `behind` places after the current one and counts it; the tags of the items
  // behind move with them.
  void InsertBehindCurrent(const std::string& code, const std::string& case_flag, int behind);

  // Whether an item waits after the current one, and that item's code and case flag.
  bool HasNext() const { return List1_.ListIndex() + 1 < List1_.ListCount(); }
  const std::string& NextCode() const { return List1_.List(List1_.ListIndex() + 1); }
  const std::string& NextCase() const { return List2_.List(List2_.ListIndex() + 1); }
  // The next item becomes the current one.
  void Advance();
  // The item at `position` becomes the current one (-1: none).
  void SetPosition(int position);
  // Every waiting item is skipped: the last item becomes the current one and the count ends there.
  void DropWaiting();
  // Empties the lists and the tags: queue positions start again at 0. The count is left as it is.
  void Clear();
  // Sets the count, as the main window's start does.
  void SetQueueCount(long long count) { QueueCount_ = count; }

  void SetCopyRef(int position, std::string tag) { SetTagAt(CopyRef_, position, std::move(tag)); }
  void SetStoredRef(int position, std::string tag) {
    SetTagAt(StoredRef_, position, std::move(tag));
  }
  // The replay tags stored at positions 0 to `last` read "0", which names no entry.
  void UntagStored(int last);

 private:
  ListBox List1_;
  ListBox List2_;
  long long QueueCount_ = 0;
  std::vector<std::string> CopyRef_;
  std::vector<std::string> StoredRef_;
};

}  // namespace zembrin
