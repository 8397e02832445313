#include "platform/qt/qt_exit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QMetaObject>
#include <atomic>
#include <cerrno>

namespace zembrin {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler's end of the pipe; -1 while no handler is installed.
std::atomic<int> g_write_end = -1;

extern "C" void OnExitSignal(int number) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  const int fd = g_write_end.load();
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  }
  errno = saved;
}

// The signals blocked in the calling thread while it lives, so that none is handled there.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : kSignals) sigaddset(&set, number);
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

QtExitSignals::QtExitSignals(std::function<void(int)> on_signal)
    : on_signal_(std::move(on_signal)) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  // The handler never waits on a full pipe; the thread waits on an empty one.
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  {
    // The thread starts with the signals blocked, so the handler runs in the program's threads.
    SignalsBlocked blocked;
    waiter_ = std::thread([this, read_end = fds[0]] { Wait(read_end); });
  }
  g_write_end = fds[1];
  struct sigaction action {};
  action.sa_handler = OnExitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) sigaction(number, &action, nullptr);
}

QtExitSignals::~QtExitSignals() {
  if (!waiter_.joinable()) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int number : kSignals) sigaction(number, &action, nullptr);
  // Closing the write end ends the thread's wait.
  close(g_write_end.exchange(-1));
  waiter_.join();
}

void QtExitSignals::Wait(int read_end) {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t got = read(read_end, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) break;
    QMetaObject::invokeMethod(
        this,
        [this, number = static_cast<int>(byte)] {
          if (on_signal_) on_signal_(number);
        },
        Qt::QueuedConnection);
  }
  close(read_end);
}

}  // namespace zembrin
