#include "engine/form1.h"

namespace zembrin {

Form1::Form1(TimerHost& host)
    : Form("Form1"),
      Timer0(host, "Timer0", 20),
      Timer1(host, "Timer1", 20, true),
      Timer2(host, "Timer2", 50),
      Timer3(host, "Timer3", 50),
      Timer4(host, "Timer4", 20),
      Timer5(host, "Timer5", 50),
      Timer9(host, "Timer9", 50),
      Timer17(host, "Timer17", 500),
      timerNovaDrob(host, "timerNovaDrob", 3000) {
  Option1.Caption = "Slow Internet";
  Option2.Caption = "Fast Internet";
  speed_group_ = {&Option1, &Option2};
  Option1.JoinGroup(&speed_group_);
  Option2.JoinGroup(&speed_group_);
  Option2.SetValue(true);
  for (Button* b : {&Command60, &Command61}) {
    b->Caption = "En <--> BG";
    b->Left = 240;
    b->Top = 4800;
    b->Width = 1095;
    b->Height = 495;
  }
  Command60.BackColor = Rgb(255, 255, 128);
  Command60.Visible = false;
  Command61.BackColor = Rgb(255, 192, 128);
  Open();
}

}  // namespace zembrin
