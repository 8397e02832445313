// One copy of the program per folder: the copy that runs holds a lock on a file in its folder for
// as long as it runs. The system lets the lock go when the copy ends, however it ends.
#pragma once

#include <memory>
#include <string>

namespace zembrin {

class FolderLock {
 public:
  enum class Outcome {
    kTaken,        // this copy holds the folder now
    kHeldByOther,  // another copy runs from the folder
    kUnavailable,  // the lock file cannot be made (a folder that cannot be written)
  };

  // Tries to take the lock of `folder`; the lock is held while the returned object lives.
  static std::unique_ptr<FolderLock> Take(const std::string& folder, Outcome* outcome);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace zembrin
