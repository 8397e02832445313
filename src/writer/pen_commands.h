// The pen commands of the symbol writers: new line, remembered point, fraction bar, numerator and
// denominator, exponent and index positions, space, replay step, the limits of a big operator and
// the alphabet switch.
#pragma once

#include <string>

namespace zembrin {

class Program;

class PenCommands {
 public:
  explicit PenCommands(Program& program) : p_(program) {}

  void NewLine();           // 13, Enter
  void RememberedPoint();   // 36, Home
  void FractionBar();       // 35, End
  void ExponentToggle();    // 27, Esc (and Shift+6)
  void IndexToggle();       // 192 with case 0 (Latin), 19 with case 0 (Cyrillic)
  void Numerator();         // 45, Insert
  void Denominator();       // 46, Delete
  void Space();             // 32
  void ReplayStep();        // 113, F2
  void LimitPosition(int code);   // 1054, 1055, 1060, 1061
  void EndOfBigOperator(int code);  // 1056, 1062
  void OpenLimitsDialog(int code);  // 1057, 1058
  void AlphabetSwitch(int code);    // LatinModeCode, CyrillicModeCode

  // Puts an item that finishes the symbol being written right behind it in the queue, before
  // anything queued meanwhile; `behind` counts the items already put there for this symbol.
  void QueueBehindCurrent(const std::string& code, int behind = 0);

 private:
  // Leaves the exponent or index position without moving the pen.
  void LeaveSmallSize();
  // The exponent and index toggles: `own` is the position of the key, `other` the other one,
  // `move` how far the key moves the pen (up is negative).
  void Toggle(int& own, int& other, int move);
  // HistPrevX, HistPrevY at HistIndex := the pen before the command.
  void NotePen();
  void CursorToPen();
  void Record();
  Program& p_;
};

}  // namespace zembrin
