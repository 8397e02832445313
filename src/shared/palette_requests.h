// What the parts outside the palette ask of it. The palette answers; the program hands it to each
// asker, so that a part below the palette, or the writer beside it, never calls it directly.
#pragma once

#include <functional>

namespace zembrin {

// The palette confirmer: a code waits in PaletteCode until the cursor rests on the pen, then goes
// to the queue (the board click starts the board clicker instead).
class CodeConfirmer {
 public:
  virtual ~CodeConfirmer() = default;
  // `code` becomes PaletteCode and the confirmer starts watching the cursor.
  virtual void Confirm(int code) = 0;
  // `next` runs once the confirmer has ended the wait it is in, whether the code was confirmed or
  // given up; at once when it waits for nothing.
  virtual void AfterWait(std::function<void()> next) = 0;
};

// The F8 auto-assignment: at the next tick F8 takes the big operator just ended, or else the
// current item.
class F8AutoAssignment {
 public:
  virtual ~F8AutoAssignment() = default;
  virtual void AssignF8() = 0;
};

}  // namespace zembrin
