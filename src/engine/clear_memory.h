// "Clear memory" (Command14): the queue, the history, the copy and replay tags and the recording
// text of the last selection are emptied, and control goes back to the board. Nothing is erased
// on the board.
#pragma once

namespace zembrin {

class Program;

class ClearMemory {
 public:
  explicit ClearMemory(Program& program);
  void Command14_Click();

 private:
  Program& p_;
};

}  // namespace zembrin
