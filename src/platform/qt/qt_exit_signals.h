// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP), delivered as ordinary events
// of the event loop: the handler only writes the signal's number to a pipe, and the loop reads it
// and runs the program's own exit from there, between ticks.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zembrin {

class QtExitSignals : public QObject {
 public:
  // Installs the handlers; `on_signal` runs in the event loop with the signal's number.
  explicit QtExitSignals(std::function<void(int)> on_signal);
  ~QtExitSignals() override;
  QtExitSignals(const QtExitSignals&) = delete;
  QtExitSignals& operator=(const QtExitSignals&) = delete;

 private:
  void Read();

  std::function<void(int)> on_signal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zembrin
