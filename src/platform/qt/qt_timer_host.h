// The real timer host: one precise single-shot QTimer behind each program timer, armed for the
// program timer's next due time. Ticks never nest: a tick that comes due while another runs (a
// modal dialog inside a tick runs the event loop) waits until that one has ended.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "platform/toolkit/timer.h"

class QTimer;

namespace zembrin {

class QtTimerHost : public QObject, public TimerHost {
 public:
  QtTimerHost();
  ~QtTimerHost() override;

  std::int64_t Now() const override;
  void Scheduled(Timer& timer) override;
  void Stopped(Timer& timer) override;

  // Runs after every tick, for the windows to show what the tick changed.
  std::function<void()> AfterTick;

 private:
  void Arm(Timer& timer);
  void Due(Timer* timer);

  QElapsedTimer clock_;
  std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

}  // namespace zembrin
