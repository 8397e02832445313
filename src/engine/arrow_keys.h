// The arrow keys move the pen at once, outside the queue: each scan that finds one pressed
// abandons what is being written and moves the pen and the cursor one step, 2.5 pixels at first
// and 10 pixels once an arrow key has been held for seven ticks of the accelerator (Timer16).
#pragma once

namespace zembrin {

class CursorReaders;
class Desktop;
class Form1;
class Form3;
class GlyphFinisher;
struct Globals;

class ArrowKeys {
 public:
  ArrowKeys(Desktop& desktop, Globals& g, Form1& form1, Form3& form3, CursorReaders& cursor,
            GlyphFinisher& finisher);

  // One step for the arrow key kakvo (37 left, 38 up, 39 right, 40 down).
  void za3740(int kakvo);
  // The accelerator: counts the ticks an arrow key is held, and rests when none is.
  void Timer16_Timer();

 private:
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  CursorReaders& cursor_;
  GlyphFinisher& finisher_;
};

}  // namespace zembrin
