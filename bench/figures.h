// The benchmark's keys and how its timing figures are measured, for the real program (from the
// recorded raw events) and for the simulated desktop (the same keys on the virtual clock).
#pragma once

#include <cstdint>
#include <vector>

namespace zembrin::bench {

constexpr int kVkShift = 160;  // left Shift
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kPenX = kWidth / 3;  // where the pen starts, as the program's home
constexpr int kPenY = kHeight * 2 / 5;
constexpr int kLeftMargin = 40;

struct KeyEvent {
  std::int64_t at;  // ms from the first key
  int vk;           // '0'..'9' or left Shift
  bool down;
};

struct Phase {
  const char* name;  // "ten", "twenty" or "fifty"
  std::int64_t begin;
  std::int64_t end;
};

// The user puts the pen somewhere else: the next glyph starts there.
struct PenMove {
  std::int64_t at;  // ms from the first key
  int x;
  int y;
};

struct Schedule {
  std::vector<KeyEvent> keys;
  std::vector<PenMove> pen;
  std::vector<Phase> phases;
  std::int64_t end = 0;
};

// Five single digits 1 (ten steps), five "@" (Shift+2, twenty steps), then fifty digits typed
// 150 ms apart, from the left of the board: the main window stands above the board's right part,
// and glyphs that reach it would be written onto the program's own controls, not the board.
Schedule BenchKeys();

enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Move };

struct Seen {
  Kind kind;
  int key;    // the virtual key of a key event
  double at;  // ms
};

struct Figures {
  std::vector<double> ten;     // first press to last release of each ten-step glyph
  std::vector<double> twenty;  // of each twenty-step glyph
  std::vector<double> gaps;    // between the steps of every glyph, press to release
  double fifty = 0;            // first key down to last button release of the fifty digits
  int strokes = 0;             // left-button presses in all
};

// `origin`: the time of the first key in `seen`.
Figures Measure(const std::vector<Seen>& seen, const Schedule& schedule, double origin);

// The same keys on the simulated desktop.
Figures Nominal(const Schedule& schedule);

double Median(std::vector<double> v);
double Percentile95(std::vector<double> v);
double Max(const std::vector<double>& v);

}  // namespace zembrin::bench
