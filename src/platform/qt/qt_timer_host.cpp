#include "platform/qt/qt_timer_host.h"

#include <QTimer>
#include <algorithm>

namespace zembrin {

QtTimerHost::QtTimerHost() { clock_.start(); }

QtTimerHost::~QtTimerHost() = default;

std::int64_t QtTimerHost::Now() const { return clock_.elapsed(); }

void QtTimerHost::Scheduled(Timer& timer) {
  auto& slot = timers_[&timer];
  if (!slot) {
    slot = std::make_unique<QTimer>();
    slot->setSingleShot(true);
    slot->setTimerType(Qt::PreciseTimer);
    Timer* target = &timer;
    QObject::connect(slot.get(), &QTimer::timeout, this, [this, target] { Due(target); });
  }
  Arm(timer);
}

void QtTimerHost::Stopped(Timer& timer) {
  auto it = timers_.find(&timer);
  if (it != timers_.end()) it->second->stop();
}

void QtTimerHost::Arm(Timer& timer) {
  const std::int64_t wait = std::max<std::int64_t>(0, timer.Due() - Now());
  timers_[&timer]->start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

void QtTimerHost::Due(Timer* timer) {
  if (!timer->Enabled() || timer->Interval() <= 0) return;
  if (InTick()) {
    // Another tick is running (inside a modal dialog): come back when it is over.
    timers_[timer]->start(1);
    return;
  }
  timer->Fire();
  if (AfterTick) AfterTick();
}

}  // namespace zembrin
