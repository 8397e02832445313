#include "platform/qt/qt_exit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace zembrin {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe from the handler to the event loop; -1 while no handler is installed.
int g_write_end = -1;
int g_read_end = -1;

extern "C" void OnExitSignal(int number) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  if (g_write_end >= 0) {
    [[maybe_unused]] const ssize_t written = write(g_write_end, &byte, 1);
  }
  errno = saved;
}

}  // namespace

QtExitSignals::QtExitSignals(std::function<void(int)> on_signal)
    : on_signal_(std::move(on_signal)) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  g_read_end = fds[0];
  g_write_end = fds[1];
  notifier_ = std::make_unique<QSocketNotifier>(g_read_end, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Read(); });
  struct sigaction action {};
  action.sa_handler = OnExitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) sigaction(number, &action, nullptr);
}

QtExitSignals::~QtExitSignals() {
  if (g_read_end < 0) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int number : kSignals) sigaction(number, &action, nullptr);
  notifier_.reset();
  close(g_write_end);
  close(g_read_end);
  g_write_end = g_read_end = -1;
}

void QtExitSignals::Read() {
  unsigned char byte = 0;
  while (read(g_read_end, &byte, 1) == 1) {
    if (on_signal_) on_signal_(byte);
  }
}

}  // namespace zembrin
