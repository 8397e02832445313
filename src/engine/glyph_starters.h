// The three glyph starters: each puts a copied or replayed item in place, marks the writer busy,
// takes the cursor as the pen, records the symbol and starts its stroke player.
#pragma once

namespace zembrin {

class Program;
class Timer;

class GlyphStarters {
 public:
  explicit GlyphStarters(Program& program) : p_(program) {}

  void PusniTimerPisane();  // one stroke: Timer3
  void PusniTimerRavno();   // two strokes of a ten-step glyph: Timer2
  void PusniTimerRavno2();  // twenty steps: Timer5

 private:
  void Start(Timer& player);
  Program& p_;
};

}  // namespace zembrin
