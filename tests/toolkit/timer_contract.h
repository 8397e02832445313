// The cases every timer host must pass: the switch-on semantics, ticks that change their own
// timer, failures, and the order of ticks due at the same moment. The same table runs on the
// virtual host (exactly) and on the real host (in real time, within a tolerance).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/timer.h"

namespace zembrin {

// What a case records: what happened, and when, in milliseconds since the case began.
struct TimerNote {
  std::string what;
  std::int64_t at;
};
using TimerNotes = std::vector<TimerNote>;

std::string ToText(const TimerNotes& notes);

// A timer host and a way to let its time pass.
class TimerRig {
 public:
  virtual ~TimerRig() = default;
  virtual TimerHost& Host() = 0;
  // Milliseconds since the case began.
  virtual std::int64_t Elapsed() = 0;
  // Runs `action` at time t since the case began. The cases never put an action at a moment a
  // tick is due, where the real host could not tell which comes first.
  virtual void At(std::int64_t t, std::function<void()> action) = 0;
  // Lets time pass until t since the case began, running the ticks due meanwhile. The cases end
  // their runs a few milliseconds away from any tick.
  virtual void RunTo(std::int64_t t) = 0;

  void Note(const std::string& what) { notes.push_back({what, Elapsed()}); }
  TimerNotes notes;
};

struct TimerCase {
  std::string what;
  // Builds the case's timers at time 0, runs it to its end and may check what it holds then.
  std::function<void(TimerRig&)> run;
  TimerNotes expected;
};

std::vector<TimerCase> TimerContractCases();

}  // namespace zembrin
