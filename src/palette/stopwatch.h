// The stopwatch: a small window opened by the "Timer" button that counts hours, minutes and
// seconds, and keeps the alphabet the user wrote in when the pointer last moved over it.
#pragma once

#include <memory>
#include <optional>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/timer.h"

namespace zembrin {

class Desktop;
class Form1;
class ReturnToBoardSteps;
struct Globals;

class Form6 : public Form {
 public:
  // The stopwatch's timer runs on `timers`, the program's clock.
  Form6(TimerHost& timers, Desktop& desktop, Globals& g, Form1& form1,
        ReturnToBoardSteps& board_return);

  Label Label1, Label2, Label3;   // hours, minutes, seconds
  Label Label4, Label5;           // ":"
  Button Command1;                // "Start timer" / "Stop timer"
  std::unique_ptr<Timer> Timer1;  // 1000 ms

  // The alphabet mode at the last mouse move over the window; none before the first.
  std::optional<int> ModeAtMouseMove;

  void MouseMove() override;
  void Command1_Click();
  void Timer1_Timer();

 protected:
  void OnLoad() override;
  void OnUnload() override;
  void ResetControls() override;

 private:
  void Design();
  void QueueMode(int alphabet_mode);
  Desktop& desktop_;
  Globals& g_;
  Form1& form1_;
  ReturnToBoardSteps& board_return_;
};

}  // namespace zembrin
