// "Clear memory" (Command14): the queue, the history, the copy and replay tags and the recording
// text of the last selection are emptied, and control goes back to the board. Nothing is erased
// on the board.
#pragma once

namespace zembrin {

class Form1;
class ReturnToBoardSteps;
class HistorySteps;
struct Globals;

class ClearMemory {
 public:
  ClearMemory(Globals& g, Form1& form1, HistorySteps& history, ReturnToBoardSteps& board_return);
  void Command14_Click();

 private:
  Globals& g_;
  Form1& form1_;
  HistorySteps& history_;
  ReturnToBoardSteps& board_return_;
};

}  // namespace zembrin
