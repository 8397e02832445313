// The palette confirmer (Timer6): a code waits in PaletteCode until the cursor rests on the pen;
// then it goes to the queue, or, for the board click, the board clicker is started. What asked to
// wait for the end of the wait runs then, also when the code is given up.
#pragma once

#include <functional>
#include <vector>

#include "shared/palette_requests.h"

namespace zembrin {

class CursorReaders;
class Desktop;
class F8AutoAssignment;
class ReturnToBoardSteps;
class Form1;
struct Globals;

class PaletteConfirmer : public CodeConfirmer {
 public:
  PaletteConfirmer(Desktop& desktop, Globals& g, Form1& form1, CursorReaders& cursor,
                   F8AutoAssignment& f8, ReturnToBoardSteps& board_return);
  void Confirm(int code) override;
  void AfterWait(std::function<void()> next) override;
  void Timer6_Timer();

  // The codes a confirmation appends to the queue.
  static bool Accepted(int code);

 private:
  bool PenInEdgeZone() const;
  // A pen to the right of the screen or below its bottom edge.
  bool PenOffScreen() const;
  // The wait has ended: what waited for its end runs, in the order it was asked for.
  void RunWhatWaited();
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  CursorReaders& cursor_;
  F8AutoAssignment& f8_;
  ReturnToBoardSteps& board_return_;
  std::vector<std::function<void()>> after_wait_;
};

}  // namespace zembrin
