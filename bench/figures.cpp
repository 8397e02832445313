/*
 * Builds the benchmark's fixed key schedule, turns a list of timed input events into stroke
 * figures, and gets the nominal figures by playing that schedule to the program on a simulated
 * desktop. The real and the simulated run both end in the same Measure, so their figures can be
 * compared directly. Schedule times count from the first key; Measure shifts them by `origin` onto
 * the clock of the events, which must come in time order. The last functions reduce the samples to
 * single numbers, with -1 for no samples.
 */
#include "figures.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "glyphs/glyph_library.h"
#include "platform/toolkit/virtual_timer_host.h"
#include "sim/sim_desktop.h"

namespace zembrin::bench {

// The phases are laid end to end on the running time `t`: "ten" covers 0 to 7500 ms, "twenty" 7500
// to 17500, and "fifty" runs from 17500 to 55000. Each phase is pushed with end 0 and gets its
// real end once its keys are laid.
Schedule BenchKeys() {
  Schedule s;
  std::int64_t t = 0;
  s.phases.push_back({"ten", t, 0});
  for (int i = 0; i < 5; ++i) {
    s.keys.push_back({t, '1', true});
    s.keys.push_back({t + 40, '1', false});
    t += 1500;
  }
  s.phases.back().end = t;
  s.phases.push_back({"twenty", t, 0});
  for (int i = 0; i < 5; ++i) {
    s.keys.push_back({t, kVkShift, true});
    s.keys.push_back({t + 60, '2', true});
    s.keys.push_back({t + 100, '2', false});
    s.keys.push_back({t + 110, kVkShift, false});
    t += 2000;
  }
  s.phases.back().end = t;
  // This falls at 17000 ms, 1500 ms after the last Shift press and 500 ms before the first of the
  // fifty digits.
  s.pen.push_back({t - 500, kLeftMargin, kPenY});
  s.phases.push_back({"fifty", t, 0});
  for (int i = 0; i < 50; ++i) {
    const int digit = '0' + (i + 1) % 10;
    s.keys.push_back({t, digit, true});
    s.keys.push_back({t + 40, digit, false});
    t += 150;
  }
  // The last digit is pressed at 24850 ms; the 30 s added here leave time for the queued glyphs to
  // be drawn.
  s.phases.back().end = t + 30000;
  s.end = t + 30000;
  return s;
}

// Splits the single-key phases into glyphs at their digit key presses and measures them.
Figures Measure(const std::vector<Seen>& seen, const Schedule& schedule, double origin) {
  Figures f;
  for (const Phase& phase : schedule.phases) {
    const double begin = origin + static_cast<double>(phase.begin);
    const double end = origin + static_cast<double>(phase.end);
    std::vector<double> starts;  // digit key presses
    for (const Seen& s : seen) {
      // Both bounds are moved 5 ms earlier, so a key seen slightly early still falls in its own
      // phase: with origin 0, a press at 17497 counts for "fifty", not for "twenty".
      if (s.kind == Kind::KeyDown && s.key >= '0' && s.key <= '9' && s.at >= begin - 5 &&
          s.at < end - 5) {
        starts.push_back(s.at);
      }
    }
    if (starts.empty()) continue;
    const std::string name = phase.name;
    if (name == "fifty") {
      // The glyphs are queued and drawn long after their keys: the phase is measured whole.
      double last_up = -1;
      for (const Seen& s : seen) {
        if (s.at < starts.front() || s.at >= end) continue;
        if (s.kind == Kind::ButtonDown) ++f.strokes;
        if (s.kind == Kind::ButtonUp) last_up = s.at;
      }
      if (last_up > 0) f.fifty = last_up - starts.front();
      continue;
    }
    for (std::size_t g = 0; g < starts.size(); ++g) {
      const double from = starts[g];
      const double to = g + 1 < starts.size() ? starts[g + 1] : end;
      double first_down = -1, last_up = -1;
      for (const Seen& s : seen) {
        if (s.at < from || s.at >= to) continue;
        if (s.kind == Kind::ButtonDown && first_down < 0) first_down = s.at;
        if (s.kind == Kind::ButtonDown) ++f.strokes;
        if (s.kind == Kind::ButtonUp) last_up = s.at;
      }
      // A glyph with no press, or with no release after its first press, gives no sample.
      if (first_down < 0 || last_up < first_down) continue;
      if (name == "ten") f.ten.push_back(last_up - first_down);
      if (name == "twenty") f.twenty.push_back(last_up - first_down);
      // The steps: events less than 2 ms apart come from one tick.
      double previous = -1;
      for (const Seen& s : seen) {
        if (s.at < first_down || s.at > last_up) continue;
        if (s.kind != Kind::Move && s.kind != Kind::ButtonDown && s.kind != Kind::ButtonUp)
          continue;
        // `previous` moves on even when the gap is too short to count: events at 100, 101 and 120
        // give one gap, 19.
        if (previous >= 0 && s.at - previous >= 2) f.gaps.push_back(s.at - previous);
        previous = s.at;
      }
    }
  }
  return f;
}

// The same keys on the simulated desktop: what the figures are on the virtual clock.
Figures Nominal(const Schedule& schedule) {
  VirtualTimerHost host;
  SimDesktop desk(host, {0, 0, kWidth, kHeight});
  const GlyphLibrary library = BuildGlyphLibrary();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zembrin_bench";
  std::filesystem::create_directories(folder);
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
  Program p(desk.PlatformWith(host), library, folder.string());
  p.form1.Show();
  desk.ActivateWindow(board.id);
  host.Advance(1500);
  desk.UserMove(kPenX, kPenY);
  const std::int64_t origin = host.Now() + 100;
  for (const KeyEvent& k : schedule.keys) {
    host.At(origin + k.at, [&desk, k] {
      if (k.down) {
        desk.UserKeyDown(k.vk);
      } else {
        desk.UserKeyUp(k.vk);
      }
    });
  }
  for (const PenMove& m : schedule.pen) {
    host.At(origin + m.at, [&desk, m] { desk.UserMove(m.x, m.y); });
  }
  // The log is emptied after the start-up and the first pen move, so only events of the schedule
  // are measured.
  desk.ClearLog();
  host.AdvanceTo(origin + schedule.end);
  std::vector<Seen> seen;
  for (const SimEvent& e : desk.Log()) {
    const double at = static_cast<double>(e.time);
    switch (e.kind) {
      case EventKind::KeyDown:
        if (e.source == EventSource::User) seen.push_back({Kind::KeyDown, e.vk, at});
        break;
      case EventKind::LeftDown:
        if (e.source == EventSource::Program) seen.push_back({Kind::ButtonDown, 0, at});
        break;
      case EventKind::LeftUp:
        if (e.source == EventSource::Program) seen.push_back({Kind::ButtonUp, 0, at});
        break;
      case EventKind::Move:
        if (e.source == EventSource::Program) seen.push_back({Kind::Move, 0, at});
        break;
      default:
        break;
    }
  }
  return Measure(seen, schedule, static_cast<double>(origin));
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Nearest rank, rounded up: 20 samples give (1900 + 99) / 100 - 1 = 18, the 19th smallest.
double Percentile95(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, (v.size() * 95 + 99) / 100 - 1)];
}

double Max(const std::vector<double>& v) {
  return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

}  // namespace zembrin::bench
