/*
 * Simulates time by jumping the clock from one due event to the next instead of waiting. Each pass
 * of AdvanceTo picks the earliest action and timer afresh, because whatever runs may add actions
 * or start, stop and reschedule timers.
 */
#include "platform/toolkit/virtual_timer_host.h"

#include <algorithm>

namespace zembrin {

void VirtualTimerHost::Scheduled(Timer& timer) {
  // A restarted timer is already listed, and its new due time is read from the timer itself.
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) {
    timers_.push_back(&timer);
  }
}

void VirtualTimerHost::Stopped(Timer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

void VirtualTimerHost::At(std::int64_t t, std::function<void()> action) {
  actions_.push_back(Action{t, NextSequence(), std::move(action)});
}

std::int64_t VirtualTimerHost::TickTime(const Timer& timer) const {
  return std::max(timer.Due(), held_until_);
}

void VirtualTimerHost::AdvanceTo(std::int64_t t) {
  for (;;) {
    // The earliest action due by t.
    auto action = actions_.end();
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
      if (it->due <= t && (action == actions_.end() || it->due < action->due ||
                           (it->due == action->due && it->seq < action->seq))) {
        action = it;
      }
    }
    // The earliest timer that may tick by t; those held tick in the order they came due.
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
      // A timer with interval 0 would come due again at the same moment and keep this loop from
      // ending.
      if (timer->Interval() <= 0 || TickTime(*timer) > t) continue;
      if (next == nullptr || TickTime(*timer) < TickTime(*next) ||
          (TickTime(*timer) == TickTime(*next) &&
           (timer->Due() < next->Due() ||
            (timer->Due() == next->Due() && timer->Sequence() < next->Sequence())))) {
        next = timer;
      }
    }
    if (action != actions_.end() && (next == nullptr || action->due <= TickTime(*next))) {
      // The clock never goes back: an action added for a past time runs at the current one.
      now_ = std::max(now_, action->due);
      // Moved out and erased before it runs, since the action may call At and reallocate the
      // vector.
      std::function<void()> run = std::move(action->run);
      actions_.erase(action);
      run();
      continue;
    }
    if (next == nullptr) break;
    now_ = std::max(now_, TickTime(*next));
    next->Fire();
  }
  now_ = std::max(now_, t);
}

}  // namespace zembrin
