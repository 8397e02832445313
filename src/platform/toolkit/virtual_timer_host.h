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

 private:
  struct Action {
    std::int64_t due;
    std::uint64_t seq;
    std::function<void()> run;
  };
  std::int64_t now_ = 0;
  std::vector<Timer*> timers_;
  std::vector<Action> actions_;
};

}  // namespace zembrin
