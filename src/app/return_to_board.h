// Giving the board back: the program's windows on top, the board to the front with the cursor on
// the pen, and a click there once the cursor rests on it, followed by the two layout hot keys.
#pragma once

namespace zembrin {

class Program;
class Form;

class ReturnToBoardSteps {
 public:
  explicit ReturnToBoardSteps(Program& program);

  void MakeTopmost(Form& form);
  void ReturnToBoard();
  // Timer19's tick: the board clicker.
  void Timer19_Timer();

 private:
  void BoardToFront();
  Program& p_;
};

}  // namespace zembrin
