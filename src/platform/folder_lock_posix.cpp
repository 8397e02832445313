#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/folder_lock.h"

namespace zembrin {

namespace {

constexpr const char* kLockFileName = "/.zembrin.lock";
// Well below the longest file name the systems allow (255 bytes).
constexpr std::size_t kLongestLockName = 200;

// The lock file at `path`, made when it is missing; one that exists but cannot be written is
// opened for reading, which locks as well. -1 when there is none to open.
int OpenLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  return fd;
}

}  // namespace

std::string FolderLock::RuntimeLockPath(const std::string& folder,
                                        const std::string& runtime_folder) {
  std::string name = "zembrin-";
  for (char c : folder) {
    if (c == '%') {
      name += "%25";
    } else if (c == '/') {
      name += "%2F";
    } else {
      name += c;
    }
  }
  name += ".lock";
  if (name.size() > kLongestLockName) {
    // FNV-1a, the same in every build.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : folder) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    name = std::string("zembrin-") + hex + ".lock";
  }
  return runtime_folder + "/" + name;
}

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, Outcome* outcome,
                                             const std::string& runtime_folder) {
  int fd = OpenLockFile(folder + kLockFileName);
  if (fd < 0 && !runtime_folder.empty()) fd = OpenLockFile(RuntimeLockPath(folder, runtime_folder));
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
