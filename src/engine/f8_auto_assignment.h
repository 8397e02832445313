// What the writer and the palette confirmer ask of the palette: at the next tick F8 takes the big
// operator just ended, or else the current item. The palette answers; the program hands it to each
// asker.
#pragma once

namespace zembrin {

class F8AutoAssignment {
 public:
  virtual ~F8AutoAssignment() = default;
  virtual void AssignF8() = 0;
};

}  // namespace zembrin
