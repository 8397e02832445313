// Back (Backspace, item 8) and the follow-up of the user's own Ctrl+Z on the board (item 1008):
// the last record leaves the history, and the board gets the undo keys its strokes need. The
// user's Ctrl+Z takes the last stroke the board holds, so after records that drew nothing it
// takes the last record that drew strokes, and those after it, out of the history.
#pragma once

namespace zembrin {

class Desktop;
class Form1;
class GlyphFinisher;
class KeyScanner;
class KeyboardPrimitives;
class HistorySteps;
struct Globals;

class BackAndUndo {
 public:
  BackAndUndo(Desktop& desktop, Globals& g, Form1& form1, KeyboardPrimitives& keyboard,
              HistorySteps& history, KeyScanner& scanner, GlyphFinisher& finisher)
      : desktop_(desktop),
        g_(g),
        form1_(form1),
        keyboard_(keyboard),
        history_(history),
        scanner_(scanner),
        finisher_(finisher) {}

  void Nazad();
  void Nazad1008();
  // Whether Back, or the follow-up of the user's Ctrl+Z, sends Ctrl+Z to the board now.
  bool SendsCtrlZ(bool after_users_undo) const;

 private:
  enum class Kind { CursorOnly, DrewNothing, DrewStrokes };
  Kind KindOf(int record) const;
  // The last record that drew strokes on the board; -1 when none did.
  int LastRecordThatDrew() const;
  // The record that Back takes away: the last one, or for the user's Ctrl+Z the last one that
  // drew strokes when there is one.
  int RecordTakenBack(bool after_users_undo) const;
  void SendCtrlZ();
  void Back(bool after_users_undo);
  // The last record leaves the history, with the keys its strokes still need on the board.
  void TakeBackLast(bool after_users_undo);
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  KeyboardPrimitives& keyboard_;
  HistorySteps& history_;
  KeyScanner& scanner_;
  GlyphFinisher& finisher_;
};

}  // namespace zembrin
