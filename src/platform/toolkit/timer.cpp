#include "platform/toolkit/timer.h"

#include "platform/toolkit/failure.h"

namespace zembrin {

Timer::Timer(TimerHost& host, std::string name, int interval_ms, bool enabled)
    : host_(host), name_(std::move(name)), interval_(interval_ms) {
  if (enabled) SetEnabled(true);
}

Timer::~Timer() {
  if (enabled_) host_.Stopped(*this);
}

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;  // on while on: the countdown goes on unchanged
  enabled_ = on;
  if (on) {
    Restart();
  } else {
    host_.Stopped(*this);
  }
}

void Timer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) Restart();
}

void Timer::Restart() {
  due_ = host_.Now() + interval_;
  seq_ = host_.NextSequence();
  restarted_in_tick_ = true;
  host_.Scheduled(*this);
}

void Timer::Fire() {
  restarted_in_tick_ = false;
  host_.in_tick_ = true;
  try {
    if (OnTick) OnTick();
  } catch (const TickFailure&) {
    // A failure ends the tick quietly; what was done before stays done.
  } catch (...) {
    host_.in_tick_ = false;
    throw;
  }
  host_.in_tick_ = false;
  if (enabled_ && !restarted_in_tick_) {
    due_ = host_.Now() + interval_;
    host_.Scheduled(*this);
  }
}

}  // namespace zembrin
