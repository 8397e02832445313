// The pen commands of the symbol writers: new line, remembered point, fraction bar, numerator and
// denominator, exponent and index positions, space, replay step, the limits of a big operator and
// the alphabet switch.
#pragma once

#include <functional>
#include <string>

namespace zembrin {

class CursorReaders;
class Desktop;
class Form1;
class Form3;
class Form4;
class Form5;
class F8AutoAssignment;
class GlyphFinisher;
class GlyphStarters;
class HistorySteps;
struct Globals;

class PenCommands {
 public:
  PenCommands(Desktop& desktop, Globals& g, Form1& form1, Form3& form3, Form4& form4, Form5& form5,
              CursorReaders& cursor, HistorySteps& history, GlyphStarters& starters,
              GlyphFinisher& finisher, F8AutoAssignment& f8)
      : desktop_(desktop),
        g_(g),
        form1_(form1),
        form3_(form3),
        form4_(form4),
        form5_(form5),
        cursor_(cursor),
        history_(history),
        starters_(starters),
        finisher_(finisher),
        f8_(f8) {}

  void NewLine();                   // 13, Enter
  void RememberedPoint();           // 36, Home
  void FractionBar();               // 35, End
  void ExponentToggle();            // 27, Esc (and Shift+6)
  void IndexToggle();               // 192 with case 0 (Latin), 19 with case 0 (Cyrillic)
  void Numerator();                 // 45, Insert
  void Denominator();               // 46, Delete
  void Space();                     // 32
  void ReplayStep();                // 113, F2
  void LimitPosition(int code);     // 1054, 1055, 1060, 1061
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
  // The numerator and denominator moves: the pen to (dx, dy) from where the fraction bar began,
  // and the command recorded.
  void PenFromFractionBar(int dx, int dy);
  // Notes in the history where the pen was before the command.
  void NotePen();
  // The pen jumps to where `place` puts it, read first where it stands: noted, recorded, and
  // finished 300 ms later.
  void JumpPen(const std::function<void(Globals&)>& place);
  void CursorToPen();
  void Record();
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  Form4& form4_;
  Form5& form5_;
  CursorReaders& cursor_;
  HistorySteps& history_;
  GlyphStarters& starters_;
  GlyphFinisher& finisher_;
  F8AutoAssignment& f8_;
};

}  // namespace zembrin
