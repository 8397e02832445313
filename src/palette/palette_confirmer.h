// The palette confirmer (Timer6): a code waits in PaletteCode until the cursor rests on the pen;
// then it goes to the queue, or, for the board click, the board clicker is started.
#pragma once

namespace zembrin {

class Program;

class PaletteConfirmer {
 public:
  explicit PaletteConfirmer(Program& program);
  void Timer6_Timer();

  // The codes a confirmation appends to the queue.
  static bool Accepted(int code);

 private:
  bool PenInEdgeZone() const;
  // A pen to the right of the screen or below its bottom edge.
  bool PenOffScreen() const;
  Program& p_;
};

}  // namespace zembrin
