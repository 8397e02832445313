// The real timer host. Each program timer keeps its own schedule on the steady clock, in
// nanoseconds: switched on (or restarted) in a tick, it is next due one interval after that tick's
// due time, elsewhere one interval after the millisecond the program sees; after every tick its
// last due time plus the interval, so lateness never adds up over many ticks. A period that came
// due wholly while the timer waited is skipped, not queued. One precise QTimer wakes the host
// when the first timer can wait no longer: at its due time, or for a timer with a slack, at the
// end of it, unless another timer's tick wakes the host before. The timers due then tick one
// after another in order of due time, then switch-on order. The QTimer repeats: when the next
// wake is one of its intervals after the one it woke for, it is left to fire again by itself
// instead of being started anew.
// Ticks never nest: a timer that comes due while a tick runs (a modal dialog inside a tick runs
// the event loop) waits until that tick has ended.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/toolkit/timer.h"

namespace zembrin {

class QtTimerHost : public QObject, public TimerHost {
 public:
  QtTimerHost();
  ~QtTimerHost() override;

  std::int64_t Now() const override;
  void Scheduled(Timer& timer) override;
  void Stopped(Timer& timer) override;

  // Runs after the ticks due together, and inside a tick before it runs the event loop, for the
  // windows to show what the ticks changed.
  std::function<void()> AfterTick;
  // Runs after a tick that an unexpected exception ended (it is logged on standard error and
  // does not end the program): the program stops writing there.
  std::function<void()> AfterFault;

  // While held (a modal dialog of the program is open), the timers that come due wait; they tick
  // when the last hold ends. A timer that ticks under dialogs goes on meanwhile.
  void HoldTicks(bool hold);

 private:
  struct Schedule {
    Timer* timer;
    std::int64_t due_ns;
    std::uint64_t sequence;
  };

  // Nanoseconds since the host started, on the steady clock.
  std::int64_t Clock() const;
  // Runs the ticks due when it wakes, then waits for the next due time.
  void RunDue();
  // Waits for the earliest due time. `fired_for`: the due time the QTimer has just fired for, once
  // since it was started or left running; -1 otherwise.
  void Arm(std::int64_t fired_for);
  // Whether the timer may tick now: always, or under a hold if it ticks under dialogs.
  bool MayTick(const Timer& timer) const;
  void Arm();
  void ShowChanges();
  // Logs a tick that an exception ended and hands it on to AfterFault.
  void Fault(Timer& timer, const char* what);

  std::int64_t start_ns_;
  QTimer wake_;
  // The due time the QTimer was started or left running for, and how often it fired since.
  std::int64_t armed_ns_ = -1;
  int fires_ = 0;
  // The schedule of the timer, when it has one.
  Schedule* ScheduleOf(const Timer& timer);
  void Unschedule(const Timer& timer);

  // One for each timer that is on, in no order: a handful, scanned whole on each wake.
  std::vector<Schedule> schedules_;
  bool running_ = false;
  bool unshown_ = false;  // a tick ran since AfterTick last ran
  int holds_ = 0;
  // The due time of the tick that runs, while no event loop has run inside it; -1 otherwise.
  std::int64_t tick_moment_ns_ = -1;
};

}  // namespace zembrin
