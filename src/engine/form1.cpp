#include "engine/form1.h"

namespace zembrin {

Form1::Form1(TimerHost& host)
    : Form("Form1"),
      Timer1(host, "Timer1", 20, true),
      Timer2(host, "Timer2", 50),
      Timer3(host, "Timer3", 50),
      Timer4(host, "Timer4", 20),
      Timer5(host, "Timer5", 50),
      timerNovaDrob(host, "timerNovaDrob", 3000) {
  Option1.Caption = "Slow Internet";
  Option2.Caption = "Fast Internet";
  speed_group_ = {&Option1, &Option2};
  Option1.JoinGroup(&speed_group_);
  Option2.JoinGroup(&speed_group_);
  Option2.SetValue(true);
  Open();
}

}  // namespace zembrin
