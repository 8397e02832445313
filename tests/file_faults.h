// Fixtures for files that misbehave: a limit on the size of files this process may write, so that
// a write fails part of the way through as on a full disk, and special files in place of ordinary
// ones.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <string>

namespace zembrin {

// While it lives, writing a file beyond `bytes` fails (EFBIG) instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_signal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_signal_ = SIG_DFL;
};

// What the process writes to standard error while it lives. A pipe takes it, not a file, so that
// a FileSizeLimit does not cut it short.
class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    if (::pipe(pipe_) != 0) return;
    saved_ = ::dup(2);
    ::dup2(pipe_[1], 2);
  }
  ~StderrCapture() { Stop(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Everything written so far (up to the pipe's buffer, far more than a few lines).
  std::string Stop() {
    if (saved_ < 0) return said_;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
    ::close(pipe_[1]);
    char buf[4096];
    for (ssize_t n; (n = ::read(pipe_[0], buf, sizeof buf)) > 0;) {
      said_.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipe_[0]);
    return said_;
  }

 private:
  int pipe_[2] = {-1, -1};
  int saved_ = -1;
  std::string said_;
};

// A named pipe at `path`, with no writer: reading it would wait for ever.
inline bool MakePipe(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

}  // namespace zembrin
