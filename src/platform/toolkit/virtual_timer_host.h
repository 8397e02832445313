// The timer host of tests and tools: time moves only when Advance or AdvanceTo is called, and the
// ticks due meanwhile run one after another, in order of due time, then switch-on order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/toolkit/timer.h"

namespace zembrin {

class VirtualTimerHost : public TimerHost {
 public:
  std::int64_t Now() const override { return now_; }
  void Scheduled(Timer& timer) override;
  void Stopped(Timer& timer) override;

  // Runs every tick and action due up to and including time t, then sets the clock to t.
  void AdvanceTo(std::int64_t t);
  void Advance(std::int64_t ms) { AdvanceTo(now_ + ms); }

  // A one-off action at time t (a key press in a scenario, say). Actions due at the same moment
  // as ticks run before them, in the order they were added.
  void At(std::int64_t t, std::function<void()> action);

  // No tick runs before time t, as when a loaded machine does not let the program run: the
  // actions due meanwhile (what the user does) still happen at their times. At t, every timer
  // that came due meanwhile ticks once, in order of due time, then switch-on order, and its next
  // tick follows one interval after that late one.
  void HoldTicksUntil(std::int64_t t) { held_until_ = t; }

 private:
  struct Action {
    std::int64_t due;
    std::uint64_t seq;
    std::function<void()> run;
  };
  // When a timer may tick: when it is due, or at the end of a hold.
  std::int64_t TickTime(const Timer& timer) const;
  std::int64_t now_ = 0;
  std::int64_t held_until_ = 0;
  std::vector<Timer*> timers_;
  std::vector<Action> actions_;
};

}  // namespace zembrin
