// Reading and replacing whole files, the way the program's files must be handled: a file is read
// only when it is a regular file no larger than a limit, and a file is replaced by writing a new
// one beside it, flushing it to the disk and renaming it over the old, so that a write that fails
// leaves the old file as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zembrin {

enum class ReadProblem {
  kNone,
  kMissing,     // no file of that name
  kNotRegular,  // a folder, a pipe, a device ...
  kTooLarge,    // more bytes than the limit
  kUnreadable,  // any other failure to open or read it
};

struct FileContent {
  std::optional<std::string> bytes;  // the whole file; nothing when it was not read
  ReadProblem problem = ReadProblem::kNone;
  std::string why;  // the system's words for a failure, or the problem's
};

// Reads the whole of a regular file of at most `max_bytes` bytes. Never waits for a writer (a
// pipe is refused before it is read) and never reads more than max_bytes + 1 bytes.
FileContent ReadRegularFile(const std::string& path, std::size_t max_bytes);

// Replaces the file at `path` by `bytes`. Nothing when it succeeded; otherwise the system's words
// for the failure, and the file at `path` is as it was before. When `path` is a symbolic link, the
// file it leads to is replaced and the link stays.
std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes);

// Removes what replacing the file at `path` leaves behind when the process is killed part of the
// way through: files of ReplaceFile's own naming for that file, in its folder, and nothing else.
// Only safe while no other process may be replacing the same file. Returns how many it removed.
int RemoveLeftoverReplacements(const std::string& path);

}  // namespace zembrin
