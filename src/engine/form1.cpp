/*
 * Builds the main window in one constructor: it creates the timers on the host, sets the look and
 * place of the controls, and then adds the visible ones in stacking order. No click or timer
 * handlers are attached here; other classes do that, as the click recogniser does with TextM1.
 */
#include "engine/form1.h"

namespace zembrin {

// Intervals are in milliseconds and some depend on each other: TimerM2's 600 spans twelve samples
// of TimerM1's 50, and a double click has to fit into that.
Form1::Form1(TimerHost& host)
    : Form("Form1"),
      Timer0(host, "Timer0", 20),
      Timer00(host, "Timer00", 50),
      Timer1(host, "Timer1", 20, true),
      Timer2(host, "Timer2", 50),
      Timer3(host, "Timer3", 50),
      Timer4(host, "Timer4", 20),
      Timer5(host, "Timer5", 50),
      Timer6(host, "Timer6", 500),
      Timer9(host, "Timer9", 50),
      Timer17(host, "Timer17", 500),
      Timer19(host, "Timer19", 300),
      timerNovaDrob(host, "timerNovaDrob", 3000),
      Timer15(host, "Timer15", 1000, true),
      Timer8(host, "Timer8", 50, true),
      Timer10(host, "Timer10", 50, true),
      Timer13(host, "Timer13", 20, true),
      Timer14(host, "Timer14", 20, true),
      TimerM1(host, "TimerM1", 50, true),
      Timer16(host, "Timer16", 50),
      Timer18(host, "Timer18", 50),
      Timer20(host, "Timer20", 250),
      TimerM2(host, "TimerM2", 600) {
  Caption = "Zembrin";
  SetDesignBounds(0, 0, 4545, 6705);
  Frame1.BackColor = Rgb(192, 255, 192);
  Command3.Caption = "Start";
  Command3.Width = 1335;
  Command3.Height = 540;
  Command3.Top = 480;
  Command3.FontSize = 18;
  Command3.Bold = true;
  Command3.BackColor = Rgb(255, 128, 128);
  Label13.Left = 480;
  Label13.Top = 1200;
  Label13.Width = 4170;
  Label13.Height = 1260;
  Label13.ForeColor = Rgb(255, 0, 0);
  Label13.FontSize = 12;
  Label13.Bold = true;
  Command2.Caption = "Stop";
  Command2.Left = 1440;
  Command2.Top = 120;
  Command2.Width = 1215;
  Command2.Height = 495;
  Command2.FontSize = 18;
  Command2.Bold = true;
  Command2.BackColor = Rgb(255, 128, 128);
  Command10.Caption = "Help";
  Command10.Left = 3840;
  Command10.Top = 4800;
  Command10.Width = 495;
  Command10.Height = 495;
  Command10.BackColor = Rgb(255, 255, 192);
  Check1.Caption = "Round";
  Check1.Visible = false;
  Gradusi.Items = {"rad", "deg"};
  Gradusi.Visible = false;
  Frame2.Top = 5880;
  Frame2.Width = 4545;
  Frame2.Height = 4695;
  // The two options share one row without touching: Option1 ends at 240 + 1900 = 2140, and Option2
  // starts at 2280.
  Option1.Left = 240;
  Option1.Top = 3720;
  Option1.Width = 1900;
  Option1.Height = 300;
  Option2.Left = 2280;
  Option2.Top = 3720;
  Option2.Width = 1900;
  Option2.Height = 300;
  Option1.Caption = "Slow Internet";
  Option2.Caption = "Fast Internet";
  // The group is filled before either option joins it, and the choice is made last, when both are
  // members. The options receive the address of this object's own group, so a copied or moved form
  // would leave them pointing at the old one.
  speed_group_ = {&Option1, &Option2};
  Option1.JoinGroup(&speed_group_);
  Option2.JoinGroup(&speed_group_);
  Option2.SetValue(true);
  // Both buttons get the same caption and bounds, one exactly over the other. Command60 starts
  // hidden, so the place shows Command61 first; whoever swaps them has to change both Visible
  // flags.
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
  Command60.FontSize = Command61.FontSize = 8;
  Command14.Caption = "Clear memory";
  Command14.Left = 1440;
  Command14.Top = 5400;
  Command14.Width = 1695;
  Command14.Height = 375;
  Command14.BackColor = Rgb(255, 255, 192);
  // What the window shows, bottom to top: the start panel covers the rest while it is shown.
  AddControl(Frame2, "Frame2");
  // A frame is added before the controls that name it as parent. A new control that the start
  // panel should cover belongs before Frame1, and one that lies on the panel belongs after it,
  // with &Frame1 as parent.
  AddControl(Option1, "Option1", &Frame2);
  AddControl(Option2, "Option2", &Frame2);
  AddControl(Command2, "Command2");
  AddControl(Command60, "Command60");
  AddControl(Command61, "Command61");
  AddControl(Command10, "Command10");
  AddControl(Command14, "Command14");
  AddControl(Frame1, "Frame1");
  AddControl(Command3, "Command3", &Frame1);
  AddControl(Label13, "Label13", &Frame1);
}

}  // namespace zembrin
