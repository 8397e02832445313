// A started program with the real symbol writers, driven through the simulated keyboard and mouse
// at real key timings on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "glyphs/glyph_play.h"

namespace zembrin {

inline void PrintTo(const ScreenPoint& point, std::ostream* out) {
  *out << "(" << point.x << "," << point.y << ")";
}

// Writing started as "Start" starts it.
inline void Start(Program& p) { p.start_stop.Startirane(); }

// The queue from position `from` on, as "code/case" texts.
inline std::vector<std::string> QueueOf(const Program& p, int from = 0) {
  std::vector<std::string> items;
  for (int i = from; i < p.form1.Queue.List1().ListCount(); ++i) {
    items.push_back(p.form1.Queue.List1().List(i) + "/" + p.form1.Queue.List2().List(i));
  }
  return items;
}

// The program's key events, as "K+162 K+90 K-90 K-162".
inline std::string KeysOf(const SimDesktop& desk) {
  std::string out;
  for (const SimEvent& e : desk.Log()) {
    if (e.source != EventSource::Program) continue;
    if (e.kind != EventKind::KeyDown && e.kind != EventKind::KeyUp) continue;
    if (!out.empty()) out += ' ';
    out += (e.kind == EventKind::KeyDown ? "K+" : "K-") + std::to_string(e.vk);
  }
  return out;
}

inline std::vector<std::vector<ScreenPoint>> StrokesOf(const RecordingBoard& board) {
  std::vector<std::vector<ScreenPoint>> strokes;
  for (const Stroke& s : board.strokes) strokes.push_back(s.points);
  return strokes;
}

// The board strokes that the glyph tables give, played one after another from the pen.
inline std::vector<std::vector<ScreenPoint>> PlayedStrokes(const GlyphLibrary& lib,
                                                           const std::vector<int>& tables,
                                                           ScreenPoint pen) {
  std::vector<std::vector<ScreenPoint>> strokes;
  for (int n : tables) {
    GlyphPlay play = PlayGlyph(lib.At(n), pen);
    for (const auto& s : play.strokes) strokes.push_back(s);
    pen = play.end;
  }
  return strokes;
}

// A program with a clock, a desktop and a board of its own, for tables whose cases must not share
// any state. It writes with the real writers, in the Latin alphabet, to the board in front.
struct Rig {
  explicit Rig(const GlyphLibrary& lib) : program(desk.PlatformWith(clock), lib) {
    program.form1.AlphabetMode = 1;
    program.g.TargetWindow = board.id;
  }
  void At(std::int64_t t, std::function<void()> action) { clock.At(t, std::move(action)); }
  void KeyDown(int vk, std::int64_t at) {
    At(at, [this, vk] { desk.UserKeyDown(vk); });
  }
  void KeyUp(int vk, std::int64_t at) {
    At(at, [this, vk] { desk.UserKeyUp(vk); });
  }

  VirtualTimerHost clock;
  SimDesktop desk{clock, ScreenRect{-1000, -1000, 4000, 3000}};
  Program program;
  RecordingBoard& board = desk.AddBoard("Lesson - Jam - Google", desk.Screen());
};

class CaptureTest : public EngineTest {
 protected:
  CaptureTest() {
    p.writer = &p.writers;
    p.g.TargetWindow = board.id;
    // The main window at the right edge of the screen, as start-up places it.
    p.form1.SetLeft(2800 * kTwipsPerPixel);
    p.form1.SetTop(-900 * kTwipsPerPixel);
    p.form1.SetWidth(150 * kTwipsPerPixel);
    p.form1.SetHeight(500 * kTwipsPerPixel);
    PenAt(500, 400);
  }

  void StartWriting() { Start(p); }

  void PenAt(int x, int y) {
    desk.SetCursorPos(x, y);
    p.g.CurX = static_cast<std::int16_t>(x);
    p.g.CurY = static_cast<std::int16_t>(y);
  }

  // The user's key presses and mouse, at times on the virtual clock.
  void Down(int vk, std::int64_t at) {
    host.At(at, [this, vk] { desk.UserKeyDown(vk); });
  }
  void Up(int vk, std::int64_t at) {
    host.At(at, [this, vk] { desk.UserKeyUp(vk); });
  }
  void Tap(int vk, std::int64_t at, std::int64_t hold = 70) {
    Down(vk, at);
    Up(vk, at + hold);
  }
  // Types the keys one after another, `gap` ms apart from press to press, each held `hold` ms.
  void Type(const std::vector<int>& keys, std::int64_t at, std::int64_t gap = 150,
            std::int64_t hold = 70) {
    for (int vk : keys) {
      Tap(vk, at, hold);
      at += gap;
    }
  }
  void MoveTo(int x, int y, std::int64_t at) {
    host.At(at, [this, x, y] { desk.UserMove(x, y); });
  }

  std::vector<std::vector<ScreenPoint>> Expected(const std::vector<int>& tables, ScreenPoint pen) {
    return PlayedStrokes(lib, tables, pen);
  }
  std::vector<std::vector<ScreenPoint>> BoardStrokes() const { return StrokesOf(board); }
  std::vector<std::string> QueueFrom(int from = 0) const { return QueueOf(p, from); }
  std::string ProgramKeys() const { return KeysOf(desk); }
  // The history records as "key@x,y".
  std::vector<std::string> History() const {
    std::vector<std::string> records;
    for (int i = 0; i < p.g.History.HistIndex(); ++i) {
      const HistoryRecord& r = p.g.History.Record(i);
      records.push_back(r.key + "@" + std::to_string(r.x) + "," + std::to_string(r.y));
    }
    return records;
  }
};

}  // namespace zembrin
