// Giving the board back: the program's windows on top, the board to the front with the cursor on
// the pen, and a click there once the cursor rests on it, followed by the two layout hot keys.
#pragma once

namespace zembrin {

class CodeConfirmer;
class CursorReaders;
class Desktop;
class Form1;
class KeyboardPrimitives;
struct Globals;
class Form;

class ReturnToBoardSteps {
 public:
  ReturnToBoardSteps(Desktop& desktop, Globals& g, Form1& form1, KeyboardPrimitives& keyboard,
                     CursorReaders& cursor, CodeConfirmer& confirmer);

  void MakeTopmost(Form& form);
  // The board, when there is one, becomes the active window and comes to the top.
  void BoardToFront();
  void ReturnToBoard();
  // The board clicker clicks at the pen at its next tick.
  void StartBoardClick();
  // Timer19's tick: the board clicker.
  void Timer19_Timer();

 private:
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  KeyboardPrimitives& keyboard_;
  CursorReaders& cursor_;
  CodeConfirmer& confirmer_;
  // The click is made and the hot keys wait for the board to get them.
  bool hot_keys_waiting_ = false;
};

}  // namespace zembrin
