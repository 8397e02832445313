// The queue dispatcher (Timer1): every 20 ms, when the writer is free and an item waits, it makes
// that item current, shows it in the pressed-key display and hands it to the symbol writer.
#pragma once

namespace zembrin {

class BoardInFront;
class Form1;
class Form3;
class SymbolWriter;
struct Globals;

class QueueDispatcher {
 public:
  QueueDispatcher(Globals& g, Form1& form1, Form3& form3, BoardInFront& board,
                  SymbolWriter*& writer);
  void Timer1_Timer();

 private:
  Globals& g_;
  Form1& form1_;
  Form3& form3_;
  BoardInFront& board_;
  SymbolWriter*& writer_;
};

}  // namespace zembrin
