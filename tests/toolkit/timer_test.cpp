#include "platform/toolkit/timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/virtual_timer_host.h"
#include "toolkit/timer_contract.h"

namespace zembrin {
namespace {

using Times = std::vector<std::int64_t>;

// Records the time of every tick of the timer.
void RecordTicks(Timer& timer, const VirtualTimerHost& host, Times& ticks) {
  timer.OnTick = [&host, &ticks] { ticks.push_back(host.Now()); };
}

TEST(Timer, TicksExactlyEveryIntervalFromItsSwitchOn) {
  VirtualTimerHost host;
  host.AdvanceTo(7);
  Timer timer(host, "t", 20);
  Times ticks;
  RecordTicks(timer, host, ticks);
  timer.SetEnabled(true);

  host.AdvanceTo(66);
  EXPECT_EQ(ticks, (Times{27, 47}));
  EXPECT_EQ(host.Now(), 66);
  host.AdvanceTo(67);  // a tick due exactly at the target runs
  EXPECT_EQ(ticks, (Times{27, 47, 67}));
  host.Advance(1000);
  EXPECT_EQ(ticks.size(), 53u);
  EXPECT_EQ(ticks.back(), 1067);
}

// The virtual host runs every contract case exactly.
class VirtualRig : public TimerRig {
 public:
  TimerHost& Host() override { return host_; }
  std::int64_t Elapsed() override { return host_.Now(); }
  void At(std::int64_t t, std::function<void()> action) override { host_.At(t, std::move(action)); }
  void RunTo(std::int64_t t) override { host_.AdvanceTo(t); }

 private:
  VirtualTimerHost host_;
};

TEST(Timer, TheContractCasesHoldExactlyOnTheVirtualHost) {
  for (const TimerCase& c : TimerContractCases()) {
    SCOPED_TRACE(c.what);
    VirtualRig rig;
    c.run(rig);
    EXPECT_EQ(ToText(rig.notes), ToText(c.expected));
  }
}

TEST(VirtualTimerHost, RunsActionsAndTicksInTimeOrderActionsFirst) {
  VirtualTimerHost host;
  std::vector<std::string> log;
  Timer timer(host, "t", 20, true);
  timer.OnTick = [&] { log.push_back("tick@" + std::to_string(host.Now())); };
  auto action = [&](const std::string& name) {
    return [&log, &host, name] { log.push_back(name + "@" + std::to_string(host.Now())); };
  };
  // Added out of order; those at the same time keep the order in which they were added.
  host.At(40, action("second at 40"));
  host.At(45, action("at 45"));
  host.At(20, action("at 20"));
  host.At(40, action("third at 40"));
  host.At(5, action("at 5"));
  host.At(61, action("at 61"));
  host.At(40, [&] {
    log.push_back("fourth at 40");
    host.At(40, action("added at 40 by an action"));
    host.At(50, action("added at 50 by an action"));
  });

  host.AdvanceTo(60);
  EXPECT_EQ(log, (std::vector<std::string>{"at 5@5", "at 20@20", "tick@20", "second at 40@40",
                                           "third at 40@40", "fourth at 40",
                                           "added at 40 by an action@40", "tick@40", "at 45@45",
                                           "added at 50 by an action@50", "tick@60"}));
  log.clear();
  host.AdvanceTo(61);
  EXPECT_EQ(log, (std::vector<std::string>{"at 61@61"}));
}

TEST(VirtualTimerHost, ATickMayScheduleAnActionThatRunsInTheSameAdvance) {
  VirtualTimerHost host;
  Timer timer(host, "t", 20, true);
  Times done;
  timer.OnTick = [&] {
    timer.SetEnabled(false);
    host.At(host.Now() + 3, [&] { done.push_back(host.Now()); });
  };
  host.Advance(23);
  EXPECT_EQ(done, (Times{23}));
}

// A hold of the ticks: what the user does still happens at its time; at the hold's end every
// timer that came due ticks once, in the order it came due, and goes on one interval later.
TEST(VirtualTimerHost, HeldTicksRunOnceEachAtTheHoldsEndInTheOrderTheyCameDue) {
  VirtualTimerHost host;
  std::vector<std::string> log;
  Timer fast(host, "fast", 20);
  Timer slow(host, "slow", 50);
  fast.OnTick = [&] { log.push_back("fast@" + std::to_string(host.Now())); };
  slow.OnTick = [&] { log.push_back("slow@" + std::to_string(host.Now())); };
  host.AdvanceTo(25);
  slow.SetEnabled(true);  // due at 75
  host.AdvanceTo(30);
  fast.SetEnabled(true);  // due at 50, 70, 90 ...
  host.At(60, [&] { log.push_back("key@60"); });
  host.At(200, [&] { log.push_back("key@200"); });
  host.HoldTicksUntil(200);
  host.AdvanceTo(240);
  EXPECT_EQ(log, (std::vector<std::string>{"key@60", "key@200", "fast@200", "slow@200", "fast@220",
                                           "fast@240"}));
}

}  // namespace
}  // namespace zembrin
