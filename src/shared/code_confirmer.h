// What the parts below the palette ask of the palette confirmer: a code to confirm. The code waits
// in PaletteCode until the cursor rests on the pen, then goes to the queue (the board click starts
// the board clicker instead). The palette confirmer answers; the program hands it to each asker.
#pragma once

namespace zembrin {

class CodeConfirmer {
 public:
  virtual ~CodeConfirmer() = default;
  // `code` becomes PaletteCode and the confirmer starts watching the cursor.
  virtual void Confirm(int code) = 0;
};

}  // namespace zembrin
