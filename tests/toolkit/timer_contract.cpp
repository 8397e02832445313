/*
 * Builds the table of timer cases that can be played on any TimerRig. TimerContractCases gathers
 * them, with two helpers turning local tables of variations into cases. A case's run creates
 * timers on the rig's host, lets their ticks write notes into the rig and moves time on with
 * RunTo; the notes can then be compared with the case's expected list. The timers are locals of
 * the run, so their state has to be checked before it returns.
 */
#include "toolkit/timer_contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/toolkit/failure.h"

namespace zembrin {

// Joins the notes with single blanks, as in "b@20 a@30"; no notes give an empty text.
std::string ToText(const TimerNotes& notes) {
  std::string out;
  for (const TimerNote& n : notes) {
    out += (out.empty() ? "" : " ") + n.what + "@" + std::to_string(n.at);
  }
  return out;
}

namespace {

// The tick handler holds both arguments by reference, so the timer must stay at its address and
// the rig must outlive it.
void Record(TimerRig& rig, Timer& timer) {
  timer.OnTick = [&rig, &timer] { rig.Note(timer.Name()); };
}

// An empty list of times means that no tick is expected at all.
TimerNotes Ticks(const std::string& name, const std::vector<std::int64_t>& times) {
  TimerNotes notes;
  for (std::int64_t t : times) notes.push_back({name, t});
  return notes;
}

// Things done at t=15 to a 20 ms timer switched on at 0, and what it does up to 80.
void AddRestartCases(std::vector<TimerCase>& cases) {
  struct Case {
    const char* what;
    std::function<void(Timer&)> at_15;
    std::vector<std::int64_t> ticks_to_80;
    int interval_after;
  } table[] = {
      {"nothing", [](Timer&) {}, {20, 40, 60, 80}, 20},
      {"switched on again while on", [](Timer& t) { t.SetEnabled(true); }, {20, 40, 60, 80}, 20},
      {"same interval set again", [](Timer& t) { t.SetInterval(20); }, {20, 40, 60, 80}, 20},
      {"off then on",
       [](Timer& t) {
         // The countdown begins anew at 15, so the first tick comes at 15 + 20 = 35 instead of 20.
         t.SetEnabled(false);
         t.SetEnabled(true);
       },
       {35, 55, 75},
       20},
      {"longer interval", [](Timer& t) { t.SetInterval(30); }, {45, 75}, 30},
      {"shorter interval", [](Timer& t) { t.SetInterval(10); }, {25, 35, 45, 55, 65, 75}, 10},
      {"same interval after another one",
       [](Timer& t) {
         // Each call differs from the interval then in force, so each restarts the countdown.
         // Ending at the old 20 does not bring the old tick times back.
         t.SetInterval(30);
         t.SetInterval(20);
       },
       {35, 55, 75},
       20},
      {"switched off", [](Timer& t) { t.SetEnabled(false); }, {}, 20},
      {"interval changed while off",
       [](Timer& t) {
         // A new interval does not switch the timer on again; it is only kept, and Interval()
         // reads 5 at the end.
         t.SetEnabled(false);
         t.SetInterval(5);
       },
       {},
       5},
  };
  for (const Case& c : table) {
    // The run captures its row by value, because the table is gone by the time the case is played.
    cases.push_back({std::string("at 15, ") + c.what,
                     [c](TimerRig& rig) {
                       Timer timer(rig.Host(), "t", 20, true);
                       Record(rig, timer);
                       rig.At(15, [&] { c.at_15(timer); });
                       // 82 lies after the last expected tick at 80 and before the earliest one
                       // that could follow, at 85.
                       rig.RunTo(82);
                       EXPECT_EQ(timer.Interval(), c.interval_after);
                     },
                     Ticks("t", c.ticks_to_80)});
  }
}

// A 20 ms timer switched on at 0 whose own tick does something to it; what it does up to 200.
void AddOwnTickCases(std::vector<TimerCase>& cases) {
  struct Case {
    const char* what;
    std::function<void(Timer&, int)> tick;  // int: 1 for the first tick
    std::vector<std::int64_t> ticks_to_200;
  } table[] = {
      {"off in the third tick",
       [](Timer& t, int n) {
         if (n == 3) t.SetEnabled(false);
       },
       {20, 40, 60}},
      {"interval 50 from the first tick",
       [](Timer& t, int n) {
         // The new interval counts from the tick that sets it: 20 + 50 = 70, then 120 and 170. The
         // next, 220, falls after the end of the run.
         if (n == 1) t.SetInterval(50);
       },
       {20, 70, 120, 170}},
      {"interval 5 from the second tick",
       [](Timer& t, int n) {
         // Tick 2 comes at 40, so ticks 3 and 4 follow at 45 and 50, and the fourth one ends the
         // series.
         if (n == 2) t.SetInterval(5);
         if (n == 4) t.SetEnabled(false);
       },
       {20, 40, 45, 50}},
      {"off and on again in every tick",
       [](Timer& t, int) {
         // Restarting at the moment of a tick gives the same next time as carrying on, so the
         // spacing stays 20.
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
           // The change comes before the throw and must survive it: the next tick is at 20 + 60 =
           // 80, not at 40.
           t.SetInterval(60);
           throw TickFailure("after the change");
         }
       },
       {20, 80, 140, 200}},
  };
  for (const Case& c : table) {
    cases.push_back({std::string("its own tick: ") + c.what,
                     [c](TimerRig& rig) {
                       Timer timer(rig.Host(), "t", 20, true);
                       // Local to the run, so the count starts from 0 each time the case is
                       // played.
                       int n = 0;
                       timer.OnTick = [&] {
                         // Noted before the row's step, so that a tick that throws is still
                         // recorded.
                         rig.Note("t");
                         c.tick(timer, ++n);
                       };
                       rig.RunTo(205);
                     },
                     Ticks("t", c.ticks_to_200)});
  }
}

}  // namespace

// Returns a newly built list on each call. The runs hold no references to locals of the builders,
// so they can be played later and on more than one rig.
std::vector<TimerCase> TimerContractCases() {
  std::vector<TimerCase> cases;

  {
    std::vector<std::int64_t> every_20;
    // The first tick is due at 7 + 20 = 27 and the last at 27 + 52 * 20 = 1067, which makes 53
    // ticks; the one after, at 1087, lies beyond the end at 1072.
    for (std::int64_t t = 27; t <= 1067; t += 20) every_20.push_back(t);
    cases.push_back({"switched on at 7, it ticks every interval from then on, for a second",
                     [](TimerRig& rig) {
                       Timer timer(rig.Host(), "t", 20);
                       Record(rig, timer);
                       rig.At(7, [&] { timer.SetEnabled(true); });
                       rig.RunTo(1072);
                     },
                     Ticks("t", every_20)});
  }

  cases.push_back({"constructed enabled, it starts counting at once",
                   [](TimerRig& rig) {
                     Timer timer(rig.Host(), "t", 25, true);
                     EXPECT_TRUE(timer.Enabled());
                     Record(rig, timer);
                     rig.RunTo(88);
                   },
                   Ticks("t", {25, 50, 75})});

  AddRestartCases(cases);
  AddOwnTickCases(cases);

  cases.push_back({"a failure ends the tick quietly and the timer keeps running",
                   [](TimerRig& rig) {
                     Timer timer(rig.Host(), "t", 20, true);
                     timer.OnTick = [&] {
                       // Puts the host's answer into the note itself, so the expected list also
                       // proves that InTick is true during each tick.
                       rig.Note(rig.Host().InTick() ? "in tick" : "not in tick");
                       throw TickFailure("checked narrowing failed");
                     };
                     EXPECT_FALSE(rig.Host().InTick());
                     // The TickFailure thrown by the handler must stop at the host and not come
                     // out of RunTo.
                     EXPECT_NO_THROW(rig.RunTo(65));
                     EXPECT_FALSE(rig.Host().InTick());
                     EXPECT_TRUE(timer.Enabled());
                   },
                   Ticks("in tick", {20, 40, 60})});

  // b is switched on first: at 60 it goes first, though a's countdown started later there.
  cases.push_back({"ticks due at the same moment run in switch-on order",
                   [](TimerRig& rig) {
                     Timer b(rig.Host(), "b", 20);
                     Timer a(rig.Host(), "a", 30);
                     Record(rig, a);
                     Record(rig, b);
                     b.SetEnabled(true);
                     a.SetEnabled(true);
                     rig.RunTo(65);
                   },
                   {{"b", 20}, {"a", 30}, {"b", 40}, {"b", 60}, {"a", 60}}});

  // a and b tick together, a first. b's tick at 40 restarts a, which from then on ticks after b.
  // b's tick at 100 switches c on; c's tick at 110 changes b's interval: a restart as well, so at
  // 120 b comes last.
  cases.push_back({"a restart counts as a new switch-on",
                   [](TimerRig& rig) {
                     Timer a(rig.Host(), "a", 20, true);
                     Timer b(rig.Host(), "b", 20, true);
                     Timer c(rig.Host(), "c", 10);
                     Record(rig, a);
                     int b_ticks = 0;
                     b.OnTick = [&] {
                       rig.Note("b");
                       ++b_ticks;
                       // b's second tick is at 40, after a has ticked there. The restart leaves a
                       // due at 60 as before, but now behind b.
                       if (b_ticks == 2) {
                         a.SetEnabled(false);
                         a.SetEnabled(true);
                       }
                       if (b_ticks == 5) c.SetEnabled(true);
                     };
                     c.OnTick = [&] {
                       rig.Note("c");
                       // At 110 this changes 20 to 10 and restarts b, which stays due at 120 but
                       // moves behind a and c. At 120 the interval is already 10, so the call
                       // changes nothing.
                       b.SetInterval(10);
                     };
                     rig.RunTo(124);
                   },
                   {{"a", 20},
                    {"b", 20},
                    {"a", 40},
                    {"b", 40},
                    {"b", 60},
                    {"a", 60},
                    {"b", 80},
                    {"a", 80},
                    {"b", 100},
                    {"a", 100},
                    {"c", 110},
                    {"a", 120},
                    {"c", 120},
                    {"b", 120}}});

  cases.push_back({"a timer switched on in a tick counts from that tick",
                   [](TimerRig& rig) {
                     Timer fast(rig.Host(), "fast", 5);
                     Record(rig, fast);
                     Timer slow(rig.Host(), "slow", 20, true);
                     slow.OnTick = [&] {
                       rig.Note("slow");
                       fast.SetEnabled(true);
                     };
                     // Ends before slow's second tick at 40.
                     rig.RunTo(33);
                   },
                   {{"slow", 20}, {"fast", 25}, {"fast", 30}}});

  cases.push_back({"no tick while it has no interval, switched off or destroyed",
                   [](TimerRig& rig) {
                     // Enabled but with interval 0, so it stays silent until 100; from there the
                     // ticks come at 130, 160 and 190.
                     Timer zero(rig.Host(), "zero", 0, true);
                     Record(rig, zero);
                     // The optional lets a timer be created and destroyed in the middle of the
                     // run.
                     std::optional<Timer> gone;
                     rig.At(100, [&] { zero.SetInterval(30); });  // restarts at 100
                     rig.At(105, [&] {
                       gone.emplace(rig.Host(), "gone", 10, true);
                       // Has to follow emplace, since the handler keeps the address of the timer
                       // built there.
                       Record(rig, *gone);
                     });
                     // Destroyed between its tick at 135 and the one due at 145, which must not
                     // come.
                     rig.At(137, [&] { gone.reset(); });
                     rig.RunTo(195);
                   },
                   {{"gone", 115},
                    {"gone", 125},
                    {"zero", 130},
                    {"gone", 135},
                    {"zero", 160},
                    {"zero", 190}}});

  return cases;
}

}  // namespace zembrin
