// Back (Backspace, item 8) and the follow-up of the user's own Ctrl+Z on the board (item 1008):
// the last record leaves the history, and the board gets the undo keys its strokes need.
#pragma once

namespace zembrin {

class Program;

class BackAndUndo {
 public:
  explicit BackAndUndo(Program& program) : p_(program) {}

  void Nazad();
  void Nazad1008();

 private:
  enum class Kind { CursorOnly, DrewNothing, DrewStrokes };
  Kind KindOf(int record) const;
  void SendCtrlZ();
  void Back(bool after_users_undo);
  Program& p_;
};

}  // namespace zembrin
