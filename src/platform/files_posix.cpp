#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace zembrin {

namespace {

std::string SystemWords(int error) { return std::strerror(error); }

std::string LargerThan(std::size_t max_bytes) {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  if (max_bytes >= kMegabyte && max_bytes % kMegabyte == 0) {
    return "larger than " + std::to_string(max_bytes / kMegabyte) + " MB";
  }
  return "larger than " + std::to_string(max_bytes) + " bytes";
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes it now: the result of close, which reports late write failures.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a replacement of the file named `name` is written under before it is renamed over it:
// the prefix, then six letters or digits of mkstemp's choosing.
std::string ReplacementPrefix(const std::string& name) { return "." + name + "."; }
constexpr std::size_t kReplacementTail = 6;

bool IsReplacementOf(const std::string& entry, const std::string& name) {
  const std::string prefix = ReplacementPrefix(name);
  if (entry.size() != prefix.size() + kReplacementTail || entry.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                     [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9');
                     });
}

// The file that writing `path` reaches: the end of its chain of symbolic links, which need not
// exist yet. Nothing, with errno set, for a chain that loops or a link that cannot be read.
std::optional<std::string> EndOfLinks(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the system follows them
  std::string at = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) >= target.size()) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string next(target.data(), static_cast<std::size_t>(n));
    at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
  }
  errno = ELOOP;
  return std::nullopt;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileContent ReadRegularFile(const std::string& path, std::size_t max_bytes) {
  FileContent out;
  // Opened without waiting: opening a pipe for reading would wait for a writer.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    out.problem = errno == ENOENT ? ReadProblem::kMissing : ReadProblem::kUnreadable;
    out.why = SystemWords(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    out.problem = ReadProblem::kUnreadable;
    out.why = SystemWords(errno);
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.problem = ReadProblem::kNotRegular;
    out.why = "not a regular file";
    return out;
  }
  if (st.st_size < 0 || static_cast<std::size_t>(st.st_size) > max_bytes) {
    out.problem = ReadProblem::kTooLarge;
    out.why = LargerThan(max_bytes);
    return out;
  }
  std::string bytes;
  std::vector<char> buf(65536);
  // The file may grow while it is read: one byte beyond the limit is enough to refuse it.
  while (bytes.size() <= max_bytes) {
    const std::size_t want = std::min(buf.size(), max_bytes + 1 - bytes.size());
    const ssize_t n = ::read(fd.get(), buf.data(), want);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.problem = ReadProblem::kUnreadable;
      out.why = SystemWords(errno);
      return out;
    }
    if (n == 0) break;
    bytes.append(buf.data(), static_cast<std::size_t>(n));
  }
  if (bytes.size() > max_bytes) {
    out.problem = ReadProblem::kTooLarge;
    out.why = LargerThan(max_bytes);
    return out;
  }
  out.bytes = std::move(bytes);
  return out;
}

std::optional<std::string> ReplaceFile(const std::string& link_or_file, const std::string& bytes) {
  // A link stays a link: the file it leads to gets the new content.
  const std::optional<std::string> file = EndOfLinks(link_or_file);
  if (!file) return SystemWords(errno);
  const std::string& path = *file;
  const std::string folder = FolderOf(path);
  std::string temp = folder + "/" + ReplacementPrefix(NameOf(path)) + std::string(kReplacementTail, 'X');
  Descriptor fd(::mkstemp(temp.data()));
  if (fd.get() < 0) return SystemWords(errno);
  auto fail = [&](int error) -> std::optional<std::string> {
    ::unlink(temp.c_str());
    return SystemWords(error);
  };
  // The new file gets the old one's permissions, or those of a newly created file.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd.get(), mode) != 0) return fail(errno);
  if (!WriteAll(fd.get(), bytes)) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (!fd.Close()) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  // The rename itself reaches the disk with the folder.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

int RemoveLeftoverReplacements(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string name = NameOf(path);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsReplacementOf(entry->d_name, name)) continue;
    // Only a file of that name is what a replacement left, never a link or a folder.
    const std::string leftover = folder + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::unlink(leftover.c_str()) == 0) {
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

}  // namespace zembrin
