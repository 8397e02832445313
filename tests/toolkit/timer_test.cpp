#include "platform/toolkit/timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/failure.h"
#include "platform/toolkit/virtual_timer_host.h"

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

TEST(Timer, ConstructedEnabledStartsCountingAtOnce) {
  VirtualTimerHost host;
  Timer timer(host, "t", 25, true);
  Times ticks;
  RecordTicks(timer, host, ticks);
  EXPECT_TRUE(timer.Enabled());
  host.AdvanceTo(75);
  EXPECT_EQ(ticks, (Times{25, 50, 75}));
}

TEST(Timer, WhatRestartsTheCountdownOfARunningTimer) {
  struct Case {
    const char* what;
    std::function<void(Timer&)> at_15;  // done at t=15 to a 20 ms timer switched on at 0
    Times ticks_to_80;
    int interval_after;
  } cases[] = {
      {"nothing", [](Timer&) {}, {20, 40, 60, 80}, 20},
      {"switched on again while on", [](Timer& t) { t.SetEnabled(true); }, {20, 40, 60, 80}, 20},
      {"same interval set again", [](Timer& t) { t.SetInterval(20); }, {20, 40, 60, 80}, 20},
      {"off then on",
       [](Timer& t) {
         t.SetEnabled(false);
         t.SetEnabled(true);
       },
       {35, 55, 75},
       20},
      {"longer interval", [](Timer& t) { t.SetInterval(30); }, {45, 75}, 30},
      {"shorter interval", [](Timer& t) { t.SetInterval(10); }, {25, 35, 45, 55, 65, 75}, 10},
      {"same interval after another one",
       [](Timer& t) {
         t.SetInterval(30);
         t.SetInterval(20);
       },
       {35, 55, 75},
       20},
      {"switched off", [](Timer& t) { t.SetEnabled(false); }, {}, 20},
      {"interval changed while off",
       [](Timer& t) {
         t.SetEnabled(false);
         t.SetInterval(5);
       },
       {},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost host;
    Timer timer(host, "t", 20, true);
    Times ticks;
    RecordTicks(timer, host, ticks);
    host.At(15, [&] { c.at_15(timer); });
    host.AdvanceTo(14);
    EXPECT_TRUE(ticks.empty());
    host.AdvanceTo(80);
    EXPECT_EQ(ticks, c.ticks_to_80);
    EXPECT_EQ(timer.Interval(), c.interval_after);
  }
}

TEST(Timer, ATickCanSwitchItsOwnTimerOffOrChangeItsInterval) {
  struct Case {
    const char* what;
    std::function<void(Timer&, int)> tick;  // the tick's own action; int: 1 for the first tick
    Times ticks_to_200;
  } cases[] = {
      {"off in the third tick",
       [](Timer& t, int n) {
         if (n == 3) t.SetEnabled(false);
       },
       {20, 40, 60}},
      {"interval 50 from the first tick",
       [](Timer& t, int n) {
         if (n == 1) t.SetInterval(50);
       },
       {20, 70, 120, 170}},
      {"interval 5 from the second tick",
       [](Timer& t, int n) {
         if (n == 2) t.SetInterval(5);
         if (n == 4) t.SetEnabled(false);
       },
       {20, 40, 45, 50}},
      {"off and on again in every tick",
       [](Timer& t, int) {
         t.SetEnabled(false);
         t.SetEnabled(true);
       },
       {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
      {"switched on while on in every tick",
       [](Timer& t, int) { t.SetEnabled(true); },
       {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
      {"interval changed, then a failure",
       [](Timer& t, int n) {
         if (n == 1) {
           t.SetInterval(60);
           throw TickFailure("after the change");
         }
       },
       {20, 80, 140, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualTimerHost host;
    Timer timer(host, "t", 20, true);
    Times ticks;
    int n = 0;
    timer.OnTick = [&] {
      ticks.push_back(host.Now());
      c.tick(timer, ++n);
    };
    host.AdvanceTo(200);
    EXPECT_EQ(ticks, c.ticks_to_200);
  }
}

TEST(Timer, AFailureEndsTheTickQuietlyAndTheTimerKeepsRunning) {
  VirtualTimerHost host;
  Timer timer(host, "t", 20, true);
  std::vector<std::string> done;
  bool in_tick_seen = false;
  timer.OnTick = [&] {
    in_tick_seen = host.InTick();
    done.push_back("before " + std::to_string(host.Now()));
    throw TickFailure("checked narrowing failed");
  };
  EXPECT_FALSE(host.InTick());
  EXPECT_NO_THROW(host.AdvanceTo(60));
  EXPECT_EQ(done, (std::vector<std::string>{"before 20", "before 40", "before 60"}));
  EXPECT_TRUE(in_tick_seen);
  EXPECT_FALSE(host.InTick());
  EXPECT_TRUE(timer.Enabled());
}

TEST(Timer, SimultaneousTicksRunInSwitchOnOrder) {
  VirtualTimerHost host;
  std::vector<std::string> log;
  auto tick_of = [&](Timer& t) {
    t.OnTick = [&log, &t, &host] { log.push_back(t.Name() + "@" + std::to_string(host.Now())); };
  };

  // b is switched on first: at 60 it goes first, though a's countdown started later there.
  Timer b(host, "b", 20);
  Timer a(host, "a", 30);
  tick_of(a);
  tick_of(b);
  b.SetEnabled(true);
  a.SetEnabled(true);
  host.AdvanceTo(60);
  EXPECT_EQ(log, (std::vector<std::string>{"b@20", "a@30", "b@40", "b@60", "a@60"}));
}

TEST(Timer, ARestartCountsAsANewSwitchOn) {
  VirtualTimerHost host;
  std::vector<std::string> log;
  Timer a(host, "a", 20, true);
  Timer b(host, "b", 20, true);
  for (Timer* t : {&a, &b}) {
    t->OnTick = [&log, t] { log.push_back(t->Name()); };
  }
  host.AdvanceTo(20);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

  // At 40, before the ticks, a restarts; from then on it ticks after b.
  host.At(40, [&] {
    a.SetEnabled(false);
    a.SetEnabled(true);
  });
  log.clear();
  host.AdvanceTo(100);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "b", "a", "b", "a", "b", "a"}));

  // Changing the interval is a restart as well.
  Timer c(host, "c", 10, true);  // due at 110, 120, ...
  c.OnTick = [&log] { log.push_back("c"); };
  host.At(110, [&] {
    b.SetInterval(10);  // due at 120, after c
  });
  log.clear();
  host.AdvanceTo(120);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "c", "b"}));
}

TEST(Timer, ATimerSwitchedOnInATickCanFireInTheSameAdvance) {
  VirtualTimerHost host;
  Times fast_ticks;
  Timer fast(host, "fast", 5);
  RecordTicks(fast, host, fast_ticks);
  Timer slow(host, "slow", 20, true);
  slow.OnTick = [&] { fast.SetEnabled(true); };

  host.AdvanceTo(32);
  EXPECT_EQ(fast_ticks, (Times{25, 30}));
  EXPECT_EQ(host.Now(), 32);
}

TEST(Timer, ATickNeverRunsWhileSwitchedOffOrWithoutAnInterval) {
  VirtualTimerHost host;
  Times ticks;
  Timer zero(host, "zero", 0, true);
  RecordTicks(zero, host, ticks);
  host.AdvanceTo(100);
  EXPECT_TRUE(ticks.empty());

  zero.SetInterval(30);  // restarts at 100
  host.AdvanceTo(160);
  EXPECT_EQ(ticks, (Times{130, 160}));

  {
    Timer gone(host, "gone", 10, true);
    RecordTicks(gone, host, ticks);
  }
  ticks.clear();
  host.AdvanceTo(200);  // the destroyed timer is no longer asked to tick
  EXPECT_EQ(ticks, (Times{190}));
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

}  // namespace
}  // namespace zembrin
