// A window timer: Enabled, Interval (ms) and one tick handler.
//
// Semantics the program relies on:
// - switching on a timer that is on does not restart its countdown;
// - switching it off and on again restarts the countdown;
// - changing the interval of a running timer restarts the countdown with the new interval;
// - a tick may switch its own timer off or change its interval, which governs the next tick;
// - ticks never nest, and a TickFailure ends the tick quietly;
// - timers due at the same moment tick in the order in which they were switched on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zembrin {

class TimerHost;

class Timer {
 public:
  Timer(TimerHost& host, std::string name, int interval_ms, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  const std::string& Name() const { return name_; }
  // A timer that keeps ticking while a modal dialog of the program holds the others.
  bool TicksUnderDialogs() const { return ticks_under_dialogs_; }
  void SetTicksUnderDialogs(bool on) { ticks_under_dialogs_ = on; }
  // How late a tick may run (ms) to share the wake of another timer's tick: for a timer that
  // only samples what the user does, so that the program wakes less often while it waits. Its due
  // times stay on its schedule, and its ticks are never early. A host may tick it on time.
  int Slack() const { return slack_; }
  void SetSlack(int ms) { slack_ = ms; }

  // The tick handler (the timer's Timer event).
  std::function<void()> OnTick;

  // Host side: when the next tick is due (valid while enabled), and the switch-on order.
  std::int64_t Due() const { return due_; }
  std::uint64_t Sequence() const { return seq_; }
  // Runs one tick now; called by the host only.
  void Fire();

 private:
  void Restart();

  TimerHost& host_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  std::int64_t due_ = 0;
  std::uint64_t seq_ = 0;
  bool restarted_in_tick_ = false;
  bool ticks_under_dialogs_ = false;
  int slack_ = 0;
};

// The clock and scheduler of the timers.
class TimerHost {
 public:
  virtual ~TimerHost() = default;
  // Milliseconds since the host started.
  virtual std::int64_t Now() const = 0;

  // Called by Timer when it is switched on or restarted (due and sequence already set), and when
  // it is switched off or destroyed.
  virtual void Scheduled(Timer& timer) = 0;
  virtual void Stopped(Timer& timer) = 0;

  std::uint64_t NextSequence() { return ++sequence_; }

  // True while a tick runs; a tick that comes due meanwhile waits until it ends.
  bool InTick() const { return in_tick_; }

 protected:
  friend class Timer;
  bool in_tick_ = false;

 private:
  std::uint64_t sequence_ = 0;
};

}  // namespace zembrin
