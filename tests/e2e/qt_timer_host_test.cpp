// The real timer host in real time: the timer contract within a tolerance, each timer on its own
// schedule however long its ticks take, periods missed wholly skipped, and ticks that never nest.
#include "platform/qt/qt_timer_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>
#include <cstdint>
#include <string>

#include "toolkit/timer_contract.h"

namespace zembrin {
namespace {

// How much later than due a tick may be noted.
constexpr std::int64_t kTolerance = 15;

void NeedApplication() {
  static int argc = 1;
  static char name[] = "qt_timer_host_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = new QCoreApplication(argc, argv);
  (void)app;
}

void BusyFor(std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
  }
}

class QtRig : public TimerRig {
 public:
  QtRig() {
    NeedApplication();
    // Begin at the start of a millisecond, so a case sets up its timers within it.
    const std::int64_t now = host_.Now();
    while (host_.Now() == now) {
    }
    begin_ = host_.Now();
  }

  TimerHost& Host() override { return host_; }
  QtTimerHost& Qt() { return host_; }
  std::int64_t Elapsed() override { return host_.Now() - begin_; }

  // An action runs in the tick of a timer of its own, so what it switches on counts from its
  // moment however late the tick.
  void At(std::int64_t t, std::function<void()> action) override {
    actions_.push_back(
        std::make_unique<Timer>(host_, "action", static_cast<int>(t - Elapsed())));
    Timer* timer = actions_.back().get();
    timer->OnTick = [timer, action = std::move(action)] {
      timer->SetEnabled(false);
      action();
    };
    timer->SetEnabled(true);
  }

  void RunTo(std::int64_t t) override {
    end_ = t;
    QEventLoop loop;
    QTimer stop;
    stop.setSingleShot(true);
    stop.setTimerType(Qt::PreciseTimer);
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (Elapsed() < t) {
      stop.start(static_cast<int>(t - Elapsed()));
      loop.exec();
    }
  }

  std::int64_t End() const { return end_; }

  // What was noted up to the end of the last run: the rig may come back from a run a little late.
  TimerNotes NotesToEnd() const {
    TimerNotes kept;
    for (const TimerNote& n : notes) {
      if (n.at <= end_) kept.push_back(n);
    }
    return kept;
  }

 private:
  QtTimerHost host_;
  std::vector<std::unique_ptr<Timer>> actions_;
  std::int64_t begin_ = 0;
  std::int64_t end_ = 0;
};

// The same notes in the same order, each no earlier than expected and at most kTolerance later.
// Notes expected within kTolerance of the end may be missing: their ticks came too late for it.
bool OnTime(const QtRig& rig, const TimerNotes& expected) {
  const TimerNotes got = rig.NotesToEnd();
  if (got.size() > expected.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i >= got.size()) {
      if (expected[i].at <= rig.End() - kTolerance) return false;
    } else if (got[i].what != expected[i].what || got[i].at < expected[i].at ||
               got[i].at > expected[i].at + kTolerance) {
      return false;
    }
  }
  return true;
}

// A busy machine can hold the process back for tens of milliseconds, which makes ticks late or
// skipped; it never makes them early or changes their order. A case holds when one of a few runs
// is on time: a fault of the host shows in every run.
void ExpectOnTime(const std::function<void(QtRig&)>& run, const TimerNotes& expected) {
  std::string last;
  for (int attempt = 0; attempt < 5; ++attempt) {
    QtRig rig;
    run(rig);
    if (OnTime(rig, expected)) return;
    last = ToText(rig.NotesToEnd());
  }
  ADD_FAILURE() << "noted:    " << last << "\nexpected: " << ToText(expected);
}

TEST(QtTimerHost, TheContractCasesHoldInRealTime) {
  for (const TimerCase& c : TimerContractCases()) {
    SCOPED_TRACE(c.what);
    ExpectOnTime([&c](QtRig& rig) { c.run(rig); }, c.expected);
  }
}

TEST(QtTimerHost, SlowTicksDoNotAddUpTheirLateness) {
  // Fifty ticks of 20 ms that each work 8 ms end at one second, not at 1.4 seconds.
  TimerNotes expected;
  for (std::int64_t t = 20; t <= 1000; t += 20) expected.push_back({"t", t});
  ExpectOnTime(
      [](QtRig& rig) {
        Timer timer(rig.Host(), "t", 20, true);
        int ticks = 0;
        timer.OnTick = [&] {
          rig.Note("t");
          BusyFor(std::chrono::milliseconds(8));
          if (++ticks == 50) timer.SetEnabled(false);
        };
        rig.RunTo(1010);
      },
      expected);
}

TEST(QtTimerHost, APeriodMissedWhollyIsSkippedNotQueued) {
  // At 40 the blocker's tick works until 78; t, due at 40 as well, ticks after it, skips the
  // period due at 60, which passed while it waited, and goes on with its own schedule at 80.
  ExpectOnTime(
      [](QtRig& rig) {
        Timer blocker(rig.Host(), "blocker", 40, true);
        Timer t(rig.Host(), "t", 20, true);
        blocker.OnTick = [&] {
          rig.Note("blocker");
          blocker.SetEnabled(false);
          BusyFor(std::chrono::milliseconds(38));
        };
        t.OnTick = [&] { rig.Note("t"); };
        rig.RunTo(125);
      },
      {{"t", 20}, {"blocker", 40}, {"t", 78}, {"t", 80}, {"t", 100}, {"t", 120}});
}

TEST(QtTimerHost, ATimerWithASlackTicksWithAnotherOrAtItsEndAndKeepsItsSchedule) {
  // s, every 50 ms with 10 ms of slack, beside t every 20 ms: it ticks in t's wakes, half of them
  // on time; it ticks first when it was due first, otherwise after t, switched on first.
  ExpectOnTime(
      [](QtRig& rig) {
        Timer t(rig.Host(), "t", 20, true);
        Timer s(rig.Host(), "s", 50);
        s.SetSlack(10);
        s.SetEnabled(true);
        t.OnTick = [&] { rig.Note("t"); };
        s.OnTick = [&] { rig.Note("s"); };
        rig.RunTo(205);
      },
      {{"t", 20},
       {"t", 40},
       {"s", 60},
       {"t", 60},
       {"t", 80},
       {"t", 100},
       {"s", 100},
       {"t", 120},
       {"t", 140},
       {"s", 160},
       {"t", 160},
       {"t", 180},
       {"t", 200},
       {"s", 200}});
  // Alone, it ticks at the end of its slack, on a schedule that keeps its 50 ms.
  ExpectOnTime(
      [](QtRig& rig) {
        Timer s(rig.Host(), "s", 50);
        s.SetSlack(10);
        s.SetEnabled(true);
        s.OnTick = [&] { rig.Note("s"); };
        rig.RunTo(265);
      },
      {{"s", 60}, {"s", 110}, {"s", 160}, {"s", 210}, {"s", 260}});
}

TEST(QtTimerHost, TicksNeverNestInsideAnEventLoopOfATick) {
  // t and m are due at 20, t first. m's tick runs the event loop for 50 ms, as a modal dialog
  // does: the windows are shown what changed before it waits, and t, due at 40 meanwhile, ticks
  // when m's tick has ended, then goes on with its own schedule. The windows are shown the changes
  // once after the ticks due together.
  ExpectOnTime(
      [](QtRig& rig) {
        Timer t(rig.Host(), "t", 20, true);
        Timer m(rig.Host(), "m", 20, true);
        rig.Qt().AfterTick = [&] { rig.Note("shown"); };
        m.OnTick = [&] {
          rig.Note("m begins");
          m.SetEnabled(false);
          QEventLoop loop;
          QTimer::singleShot(50, Qt::PreciseTimer, &loop, &QEventLoop::quit);
          loop.exec();
          rig.Note("m ends");
        };
        t.OnTick = [&] { rig.Note("t"); };
        rig.RunTo(105);
      },
      {{"t", 20},
       {"m begins", 20},
       {"shown", 20},
       {"m ends", 70},
       {"shown", 70},
       {"t", 70},
       {"shown", 70},
       {"t", 80},
       {"shown", 80},
       {"t", 100},
       {"shown", 100}});
}

TEST(QtTimerHost, UnderAHoldOnlyATimerThatTicksUnderDialogsGoesOn) {
  // A modal dialog opened and answered outside any tick holds the timers from 30 to 75: s, which
  // ticks under dialogs, goes on every 20 ms; t ticks once when the hold ends, its periods missed
  // meanwhile skipped, then keeps its own schedule.
  ExpectOnTime(
      [](QtRig& rig) {
        Timer s(rig.Host(), "s", 20, true);
        Timer t(rig.Host(), "t", 20, true);
        s.SetTicksUnderDialogs(true);
        s.OnTick = [&] { rig.Note("s"); };
        t.OnTick = [&] { rig.Note("t"); };
        QTimer::singleShot(30, Qt::PreciseTimer, [&] { rig.Qt().HoldTicks(true); });
        QTimer::singleShot(75, Qt::PreciseTimer, [&] { rig.Qt().HoldTicks(false); });
        rig.RunTo(105);
      },
      {{"s", 20},
       {"t", 20},
       {"s", 40},
       {"s", 60},
       {"t", 75},
       {"s", 80},
       {"t", 80},
       {"s", 100},
       {"t", 100}});
}

TEST(QtTimerHost, TheWindowsAreShownTheChangesOnceAfterTheTicksDueTogether) {
  ExpectOnTime(
      [](QtRig& rig) {
        Timer a(rig.Host(), "a", 20, true);
        Timer b(rig.Host(), "b", 20, true);
        Timer c(rig.Host(), "c", 50, true);
        for (Timer* timer : {&a, &b, &c}) {
          timer->OnTick = [&rig, timer] { rig.Note(timer->Name()); };
        }
        rig.Qt().AfterTick = [&] { rig.Note("shown"); };
        rig.RunTo(55);
      },
      {{"a", 20},
       {"b", 20},
       {"shown", 20},
       {"a", 40},
       {"b", 40},
       {"shown", 40},
       {"c", 50},
       {"shown", 50}});
}

}  // namespace
}  // namespace zembrin
