// Presses of the left button that the user makes on the board. The freehand recorder (Timer10)
// makes the pen follow them, and a stroke drawn by hand over more than 10 pixels enters the
// history, so that Back takes it off the board like a written symbol. The hover watch (Timer8)
// keeps MouseOverOwnForm at 1 while the cursor is over the main window or a shown limits
// dialog; the recorder does nothing then.
#pragma once

namespace zembrin {

class Program;
class Form;

class Freehand {
 public:
  explicit Freehand(Program& program);

  void Timer8_Timer();   // the hover watch
  void Timer10_Timer();  // the freehand recorder

 private:
  // The cursor (HoverX, HoverY) lies strictly inside the window's outer bounds.
  bool HoverInside(const Form& window) const;
  void PushHandStroke();
  Program& p_;
};

}  // namespace zembrin
