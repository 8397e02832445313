// Back (Backspace, item 8) and the follow-up of the user's own Ctrl+Z on the board (item 1008):
// the last record leaves the history, and the board gets the undo keys its strokes need.
#pragma once

namespace zembrin {

class Desktop;
class GlyphFinisher;
class KeyScanner;
class KeyboardPrimitives;
class HistorySteps;
struct Globals;

class BackAndUndo {
 public:
  BackAndUndo(Desktop& desktop, Globals& g, KeyboardPrimitives& keyboard, HistorySteps& history,
              KeyScanner& scanner, GlyphFinisher& finisher)
      : desktop_(desktop),
        g_(g),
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
  void SendCtrlZ();
  void Back(bool after_users_undo);
  Desktop& desktop_;
  Globals& g_;
  KeyboardPrimitives& keyboard_;
  HistorySteps& history_;
  KeyScanner& scanner_;
  GlyphFinisher& finisher_;
};

}  // namespace zembrin
