#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/folder_lock.h"

namespace zembrin {

namespace {
constexpr const char* kLockFileName = "/.zembrin.lock";
}  // namespace

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, Outcome* outcome) {
  const std::string path = folder + kLockFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    *outcome = Outcome::kUnavailable;
    return nullptr;
  }
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    *outcome = errno == EWOULDBLOCK ? Outcome::kHeldByOther : Outcome::kUnavailable;
    ::close(fd);
    return nullptr;
  }
  *outcome = Outcome::kTaken;
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace zembrin
