// What the stroke players and the dispatcher ask before each step that may press the button or
// drag, and before the next item is taken from the queue: whether the program may draw now. The
// board watch answers the question; leaving the board (the glyph let go, writing stopped or the
// main window stepped aside) is a separate action that the asker calls when told the board is left.
#pragma once

namespace zembrin {

class BoardInFront {
 public:
  enum class Verdict {
    kDraw,  // the board, or one of the program's own windows with the board there, is in front
    kHold,  // no window in front for a moment: nothing is drawn and nothing is let go yet
    kLeft,  // another window is in front, or the board is gone
  };

  virtual ~BoardInFront() = default;
  virtual Verdict BoardVerdict() = 0;
  // Lets go of the glyph, then stops writing or steps aside as the window in front says.
  virtual void LeaveBoard() = 0;
  // Whether the keys the program sends now reach the board (see board_keys.h); an item that sends
  // keys waits until they do. While one of the program's own windows is in front, the board is
  // brought forward for them first.
  virtual bool BoardTakesKeys() { return true; }

  // The question and, when the board is left, the action: true when drawing may go on.
  bool DrawOrLeave() {
    switch (BoardVerdict()) {
      case Verdict::kDraw:
        return true;
      case Verdict::kHold:
        return false;
      case Verdict::kLeft:
        LeaveBoard();
        return false;
    }
    return false;
  }
};

}  // namespace zembrin
