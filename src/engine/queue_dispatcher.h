// The queue dispatcher (Timer1): every 20 ms, when the writer is free and an item waits, it makes
// that item current, shows it in the pressed-key display and hands it to the symbol writer.
#pragma once

namespace zembrin {

class Program;

class QueueDispatcher {
 public:
  explicit QueueDispatcher(Program& program);
  void Timer1_Timer();

 private:
  Program& p_;
};

}  // namespace zembrin
