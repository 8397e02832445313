// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP), delivered as ordinary events
// of the event loop: the handler only writes the signal's number to a pipe; a thread of its own
// waits on the pipe and posts each number to the loop, which runs the program's own exit from
// there, between ticks. The loop itself watches nothing more for it while no signal comes.
#pragma once

#include <QObject>
#include <functional>
#include <thread>

namespace zembrin {

class QtExitSignals : public QObject {
 public:
  // Installs the handlers; `on_signal` runs in the event loop with the signal's number.
  explicit QtExitSignals(std::function<void(int)> on_signal);
  ~QtExitSignals() override;
  QtExitSignals(const QtExitSignals&) = delete;
  QtExitSignals& operator=(const QtExitSignals&) = delete;

 private:
  // The waiting thread: reads numbers until the pipe is closed for writing.
  void Wait(int read_end);

  std::function<void(int)> on_signal_;
  std::thread waiter_;
};

}  // namespace zembrin
