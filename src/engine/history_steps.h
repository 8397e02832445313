// The steps on the symbol history: the push for the item being written, and the pop that removes
// the last record with those that belong to it.
#pragma once

namespace zembrin {

class Desktop;
class Form1;
struct Globals;

class HistorySteps {
 public:
  HistorySteps(Desktop& desktop, Globals& g, Form1& form1)
      : desktop_(desktop), g_(g), form1_(form1) {}

  // Appends the record of the item now being written at HistIndex. A full history (HistIndex
  // 10001) stores nothing and fails.
  void UvelichiMasivKordinati();
  // Removes the last record and the records that belong to it, puts the pen back where it began
  // and restores its writing level. A failure inside ends it with BackWasMove 0.
  void NamaliMasivKordinati();

  // Brings the record of a glyph in step with what reached the board: a glyph of which nothing
  // was pressed is recorded as not drawn, a two-stroke glyph of which one stroke was pressed as
  // one stroke, so that Back takes away exactly that, and still puts the pen where it began.
  void KeepPressedStrokes(int record, int strokes);

  // With every entry used, tells the user on the main window that the memory is full and that
  // "Clear memory" frees it, and fails; otherwise does nothing.
  void FailWhenFull();
  // Takes the message away once there is room again.
  void HideFullWhenRoom();

  // Record i switches the writing level (exponent or index toggle) under the active alphabet.
  bool IsModeToggleRecord(int i) const;

 private:
  void Pop();
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
};

}  // namespace zembrin
