#include "platform/qt/qt_timer_host.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <limits>

namespace zembrin {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

QtTimerHost::QtTimerHost() : start_ns_(SteadyNs()) {
  wake_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake_, &QTimer::timeout, this, [this] {
    ++fires_;
    RunDue();
  });
  // A tick that runs the event loop (a modal dialog) lets real time pass: from then on its
  // switch-ons count from the clock. The windows show what the ticks changed before it waits.
  if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance()) {
    QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (!running_) return;
      tick_moment_ns_ = -1;
      ShowChanges();
    });
  }
}

QtTimerHost::~QtTimerHost() = default;

std::int64_t QtTimerHost::Clock() const { return SteadyNs() - start_ns_; }

std::int64_t QtTimerHost::Now() const { return Clock() / kNsPerMs; }

QtTimerHost::Schedule* QtTimerHost::ScheduleOf(const Timer& timer) {
  for (Schedule& s : schedules_) {
    if (s.timer == &timer) return &s;
  }
  return nullptr;
}

void QtTimerHost::Unschedule(const Timer& timer) {
  std::erase_if(schedules_, [&](const Schedule& s) { return s.timer == &timer; });
}

void QtTimerHost::Scheduled(Timer& timer) {
  if (timer.Interval() <= 0) {
    Unschedule(timer);  // never due until it gets an interval, which restarts it
  } else {
    Schedule* schedule = ScheduleOf(timer);
    // The same switch-on after its own tick: the next due time was set when the tick began.
    if (schedule == nullptr || schedule->sequence != timer.Sequence()) {
      // A switch-on or restart counts from the moment of the tick that made it, as if time stood
      // still during a tick, otherwise from the millisecond the program sees: timers switched on
      // together share their due times and then tick in switch-on order, however late the tick.
      const std::int64_t from = tick_moment_ns_ >= 0 ? tick_moment_ns_ : Now() * kNsPerMs;
      const Schedule fresh{&timer, from + timer.Interval() * kNsPerMs, timer.Sequence()};
      if (schedule != nullptr) {
        *schedule = fresh;
      } else {
        schedules_.push_back(fresh);
      }
    }
  }
  if (!running_) Arm();
}

void QtTimerHost::ShowChanges() {
  if (!unshown_) return;
  unshown_ = false;
  if (AfterTick) AfterTick();
}

void QtTimerHost::Stopped(Timer& timer) {
  Unschedule(timer);
  if (!running_) Arm();
}

void QtTimerHost::HoldTicks(bool hold) {
  holds_ += hold ? 1 : -1;
  if (!running_) Arm();
}

bool QtTimerHost::MayTick(const Timer& timer) const {
  return holds_ == 0 || timer.TicksUnderDialogs();
}

void QtTimerHost::RunDue() {
  // A tick is running (the event loop of a modal dialog inside it): the ticks due meanwhile run
  // when it has ended, from the loop below.
  if (InTick() || running_) return;
  running_ = true;
  // Each timer due when the host woke ticks once; one that comes due again meanwhile waits for
  // the next wake, so the event loop runs between.
  const std::int64_t woke = Clock();
  struct Rearm {
    QtTimerHost& host;
    std::int64_t fired_for;
    ~Rearm() {
      host.running_ = false;
      host.tick_moment_ns_ = -1;
      host.Arm(host.fires_ == 1 ? fired_for : -1);
    }
  } rearm{*this, armed_ns_};

  for (;;) {
    Timer* next = nullptr;
    Schedule* schedule = nullptr;
    for (Schedule& s : schedules_) {
      if (s.due_ns > woke || !MayTick(*s.timer)) continue;
      if (schedule == nullptr || s.due_ns < schedule->due_ns ||
          (s.due_ns == schedule->due_ns && s.sequence < schedule->sequence)) {
        next = s.timer;
        schedule = &s;
      }
    }
    if (next == nullptr) break;
    // Its next due time stays on its own schedule: the first after this moment. Periods that came
    // due while it waited are skipped.
    const std::int64_t period = std::int64_t{next->Interval()} * kNsPerMs;
    const std::int64_t now = Clock();
    tick_moment_ns_ = schedule->due_ns;
    schedule->due_ns += period * ((now - schedule->due_ns) / period + 1);
    unshown_ = true;
    // An exception that escapes a tick ends that tick only; the timer keeps its schedule.
    try {
      next->Fire();
    } catch (const std::exception& e) {
      tick_moment_ns_ = -1;
      Fault(*next, e.what());
    } catch (...) {
      tick_moment_ns_ = -1;
      Fault(*next, "unknown exception");
    }
    unshown_ = true;  // shown before it ran the event loop, it may have gone on changing them
    tick_moment_ns_ = -1;
  }
  ShowChanges();
}

void QtTimerHost::Arm() { Arm(-1); }

void QtTimerHost::Arm(std::int64_t fired_for) {
  // The host wakes when the first timer can wait no longer: one that may tick late waits for the
  // wake of another timer's tick within its slack, when there is one.
  std::int64_t wake_ns = -1;
  for (const Schedule& s : schedules_) {
    if (!MayTick(*s.timer)) continue;
    const std::int64_t latest = s.due_ns + std::int64_t{s.timer->Slack()} * kNsPerMs;
    if (wake_ns < 0 || latest < wake_ns) wake_ns = latest;
  }
  if (wake_ns < 0) {
    wake_.stop();
    armed_ns_ = -1;
    return;
  }
  // Fired once for its wake time, the QTimer fires next one interval after the moment it was
  // due (started up to a millisecond late, it stays as late), as long as that moment has not
  // passed: a wake or ticks that took longer are followed by a start anew.
  const std::int64_t period = std::int64_t{wake_.interval()} * kNsPerMs;
  if (fired_for >= 0 && wake_.isActive() && wake_ns == fired_for + period && Clock() < wake_ns) {
    armed_ns_ = wake_ns;
    fires_ = 0;
    return;
  }
  const std::int64_t wait_ns = std::max<std::int64_t>(0, wake_ns - Clock());
  const std::int64_t wait_ms =
      std::min<std::int64_t>((wait_ns + kNsPerMs - 1) / kNsPerMs, std::numeric_limits<int>::max());
  // Due now: once, or it would fire on every turn of the event loop.
  wake_.setSingleShot(wait_ms == 0);
  wake_.start(static_cast<int>(wait_ms));
  armed_ns_ = wake_ns;
  fires_ = 0;
}

void QtTimerHost::Fault(Timer& timer, const char* what) {
  std::fprintf(stderr, "zembrin: a tick of %s failed: %s; writing stops\n", timer.Name().c_str(),
               what);
  if (AfterFault) AfterFault();
}

}  // namespace zembrin
