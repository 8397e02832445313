// The arrow keys move the pen at once, outside the queue: each scan that finds one pressed
// abandons what is being written and moves the pen and the cursor one step, 2.5 pixels at first
// and 10 pixels once an arrow key has been held for seven ticks of the accelerator (Timer16).
#pragma once

namespace zembrin {

class Program;

class ArrowKeys {
 public:
  explicit ArrowKeys(Program& program);

  // One step for the arrow key kakvo (37 left, 38 up, 39 right, 40 down).
  void za3740(int kakvo);
  // The accelerator: counts the ticks an arrow key is held, and rests when none is.
  void Timer16_Timer();

 private:
  Program& p_;
};

}  // namespace zembrin
