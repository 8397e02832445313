// What the stroke players and the dispatcher ask before each step that may press the button or
// drag, and before the next item is taken from the queue: whether the program may draw now. The
// board watch answers, and lets go of the glyph and stops writing when it may not.
#pragma once

namespace zembrin {

class BoardInFront {
 public:
  virtual ~BoardInFront() = default;
  virtual bool WritingOnBoard() = 0;
};

}  // namespace zembrin
