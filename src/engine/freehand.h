// Presses of the left button that the user makes on the board. The freehand recorder (Timer10)
// makes the pen follow them, and a stroke drawn by hand over more than 10 pixels enters the
// history, so that Back takes it off the board like a written symbol. The hover watch (Timer8)
// keeps MouseOverOwnForm at 1 while the cursor is over the main window or a shown limits
// dialog; the recorder does nothing then.
#pragma once

namespace zembrin {

class CursorReaders;
class Form1;
class Form4;
class Form5;
class KeyScanner;
class HistorySteps;
struct Globals;
class Form;

class Freehand {
 public:
  Freehand(Globals& g, Form1& form1, Form4& form4, Form5& form5, CursorReaders& cursor,
           HistorySteps& history, KeyScanner& scanner);

  // The recorder and the hover watch on or off, with writing as a whole.
  void RunRecorder(bool on);
  void RunHoverWatch(bool on);
  void Timer8_Timer();   // the hover watch
  void Timer10_Timer();  // the freehand recorder

 private:
  // The cursor (HoverX, HoverY) lies strictly inside the window's outer bounds.
  bool HoverInside(const Form& window) const;
  void PushHandStroke();
  Globals& g_;
  Form1& form1_;
  Form4& form4_;
  Form5& form5_;
  CursorReaders& cursor_;
  HistorySteps& history_;
  KeyScanner& scanner_;
};

}  // namespace zembrin
