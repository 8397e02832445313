// One copy of the program per folder: the copy that runs holds a lock on a file in its folder for
// as long as it runs. The system lets the lock go when the copy ends, however it ends. A folder in
// which the lock file cannot be made (a read-only folder) is locked in the user's runtime folder
// instead, by a file named after the folder.
#pragma once

#include <memory>
#include <string>

namespace zembrin {

class FolderLock {
 public:
  enum class Outcome {
    kTaken,        // this copy holds the folder now
    kHeldByOther,  // another copy runs from the folder
    kUnavailable,  // no lock file can be made, in the folder or in the runtime folder
  };

  // Tries to take the lock of `folder`; the lock is held while the returned object lives.
  // `runtime_folder` (the user's runtime folder, or empty for none) holds the lock of a folder in
  // which no lock file can be made.
  static std::unique_ptr<FolderLock> Take(const std::string& folder, Outcome* outcome,
                                          const std::string& runtime_folder = "");

  // The lock file of `folder` in `runtime_folder`: the folder's path with "%" and "/" written as
  // "%25" and "%2F", so that no two folders share one; a path too long for a file name is
  // shortened to a hash of itself.
  static std::string RuntimeLockPath(const std::string& folder, const std::string& runtime_folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace zembrin
