// Clicks of the left button, anywhere on the screen: the sampler (TimerM1) writes the button's
// state every 50 ms into TextM1; each change appends the state to the click pattern TextM2, which
// the click window (TimerM2) empties 600 ms after its first entry. A single click re-places the
// pressed-key display at the pen; a double click makes the cursor the pen and the line start and
// queues the code of the alphabet in force.
#pragma once

namespace zembrin {

class CursorReaders;
class Form1;
class Form3;
class KeyboardPrimitives;
struct Globals;

class ClickRecognition {
 public:
  ClickRecognition(Globals& g, Form1& form1, Form3& form3, KeyboardPrimitives& keyboard,
                   CursorReaders& cursor);

  // The sampler on or off, with writing as a whole.
  void RunSampler(bool on);
  void TimerM1_Timer();  // the sampler
  void TextM1_Change();  // the recogniser
  void TimerM2_Timer();  // the end of the click window
  // The pen and the line start := the cursor.
  void ZapomniKordinati();

 private:
  void FitAndPlaceDisplay();
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  KeyboardPrimitives& keyboard_;
  CursorReaders& cursor_;
};

}  // namespace zembrin
