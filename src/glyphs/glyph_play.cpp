/*
 * Plays a glyph table from a starting pen position and records the result as strokes, lifted moves
 * and the order of steps. PlayGlyph chooses the next step and when the button goes down or up;
 * Player keeps the pen and writes each move into the GlyphPlay. Step 0 and the last step are made
 * with the button up, and the table's mode decides where a stroke is interrupted between them.
 */
#include "glyphs/glyph_play.h"

#include <algorithm>
#include <climits>

namespace zembrin {

namespace {

class Player {
 public:
  Player(const GlyphTable& table, ScreenPoint pen, GlyphPlay& out)
      : table_(table), x_(ToInt16(pen.x)), y_(ToInt16(pen.y)), out_(out) {}

  // Adds step q and moves there, drawing while the button is down.
  void Step(int q) {
    const ScreenPoint from{x_, y_};
    const auto i = static_cast<std::size_t>(q);
    x_ = AddHalfStep(x_, table_.x[i]);
    y_ = AddHalfStep(y_, table_.y[i]);
    const ScreenPoint to{x_, y_};
    out_.played.push_back(q);
    out_.positions.push_back(to);
    if (down_) {
      std::vector<ScreenPoint>& stroke = out_.strokes.back();
      // A step without movement adds no second point to the stroke, though it still appears in
      // played and positions.
      if (!(stroke.back() == to)) stroke.push_back(to);
    } else {
      out_.lifted.emplace_back(from, to);
    }
  }
  void Down() {
    // A press while already down must not open a new stroke; TwoStroke relies on this at step 6
    // when one_stroke_bar kept the button down.
    if (down_) return;
    down_ = true;
    out_.strokes.push_back({ScreenPoint{x_, y_}});
  }
  void Up() { down_ = false; }
  ScreenPoint Pen() const { return {x_, y_}; }
  bool ZeroStep(int q) const {
    const auto i = static_cast<std::size_t>(q);
    return table_.x[i] == 0 && table_.y[i] == 0;
  }

 private:
  const GlyphTable& table_;
  std::int16_t x_;
  std::int16_t y_;
  bool down_ = false;
  GlyphPlay& out_;
};

}  // namespace

GlyphPlay PlayGlyph(const GlyphTable& table, ScreenPoint pen, bool one_stroke_bar) {
  GlyphPlay out;
  Player player(table, pen, out);
  const int n = table.Steps() - 1;
  player.Step(0);
  player.Down();
  int q = 1;
  while (q <= n) {
    if (q == n) {
      player.Up();
      player.Step(q);
      break;
    }
    switch (table.mode) {
      case GlyphStrokeMode::OneStroke:
        player.Step(q);
        break;
      case GlyphStrokeMode::TwoStroke:
        if (q == 4) {
          // The button stays up through steps 4 and 5 and goes down again before step 6.
          if (!one_stroke_bar) player.Up();
          player.Step(q);
        } else if (q == 6) {
          player.Down();
          player.Step(q);
        } else {
          player.Step(q);
        }
        break;
      case GlyphStrokeMode::LongTwoStroke:
        if (q == 10) {
          // Only step 10 itself is made with the button up; the second stroke starts where it
          // lands.
          player.Up();
          player.Step(q);
          player.Down();
        } else {
          player.Step(q);
        }
        break;
    }
    ++q;
    if (table.mode == GlyphStrokeMode::LongTwoStroke) {
      // The step after the next one decides: a step followed by a zero step is passed over, at
      // most three after any one tick.
      for (int i = 0; i < 3; ++i) {
        // The skipped step's own movement is lost, even if it is not zero. Step 10 is never passed
        // over, so the lift between the strokes is kept. With steps 11 to 16 zero and 17 not, q
        // goes from 11 to 14, which is played, then from 15 to 16.
        if (q > 2 && q < 19 && q != 10 && player.ZeroStep(q + 1)) ++q;
      }
    }
  }
  out.end = player.Pen();
  return out;
}

namespace {

// The smallest or largest coordinate of the drawn points.
template <class Pick>
int Extreme(const GlyphPlay& play, int start, Pick pick) {
  // Lifted moves are not counted; without any stroke the start value comes back, INT_MAX for a
  // minimum and INT_MIN for a maximum.
  int v = start;
  for (const auto& stroke : play.strokes) {
    for (const ScreenPoint& p : stroke) v = pick(v, p);
  }
  return v;
}

}  // namespace

int GlyphPlay::MinX() const {
  return Extreme(*this, INT_MAX, [](int v, ScreenPoint p) { return std::min(v, p.x); });
}
int GlyphPlay::MaxX() const {
  return Extreme(*this, INT_MIN, [](int v, ScreenPoint p) { return std::max(v, p.x); });
}
int GlyphPlay::MinY() const {
  return Extreme(*this, INT_MAX, [](int v, ScreenPoint p) { return std::min(v, p.y); });
}
int GlyphPlay::MaxY() const {
  return Extreme(*this, INT_MIN, [](int v, ScreenPoint p) { return std::max(v, p.y); });
}

}  // namespace zembrin
