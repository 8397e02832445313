/*
 * Sets the starting state of the main window: the timer periods, and the places, colours, captions
 * and visibility of its controls. The constructor first gives the controls their properties, then
 * registers them with AddControl in stacking order, and calls DesignHelpDrawing on the way for the
 * small drawing on Frame2. Places and sizes are in twips, 15 to a pixel, and the places of that
 * drawing count from the corner of Frame2.
 */
#include "shared/form1.h"

#include "shared/button_pictures.h"
#include "shared/help_pictures.h"

namespace zembrin {

// The pointers lead to members of this form, so they are valid only while it lives. A new timer
// has to be added here by hand, or code that goes through this list misses it.
std::vector<Timer*> Form1::Timers() {
  return {&Timer0,  &Timer00, &Timer1,  &Timer2,        &Timer3,  &Timer4, &Timer5,  &Timer6,
          &Timer9,  &Timer17, &Timer19, &timerNovaDrob, &Timer15, &Timer8, &Timer10, &Timer13,
          &Timer14, &TimerM1, &Timer16, &Timer18,       &Timer20, &TimerM2};
}

// The number after each name is the period in milliseconds, and a final true marks a timer that is
// on from start-up. `steps` is kept as a reference, so the object behind it must outlive the form.
Form1::Form1(TimerHost& host, MainWindowEvents& steps)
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
      TimerM2(host, "TimerM2", 600),
      steps_(steps) {
  // The timers that only sample the keys, the button and the pointer every 50 ms may tick up to
  // 10 ms late, with the 20 ms timers: while the program waits, it then wakes every 20 ms only.
  for (Timer* sampler : {&Timer00, &Timer8, &Timer10, &TimerM1}) sampler->SetSlack(10);
  Caption = "Zembrin";
  MaxButton = false;
  // In pixels this is 4545 / 15 = 303 wide and 6705 / 15 = 447 high.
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
  // Lets the green of Frame1 show behind the red message.
  Label13.Opaque = false;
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
  // The panel ends at 5880 + 4695 = 10575, far below the design height of 6705, so at that height
  // only its upper part is inside the window.
  Frame2.Top = 5880;
  Frame2.Width = 4545;
  Frame2.Height = 4695;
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
  Option1.ForeColor = Option2.ForeColor = Rgb(255, 255, 255);
  // The list is a member, not a local, so the address given to JoinGroup stays valid as long as
  // the form. It is filled before the buttons join, and the first choice is made only once both
  // belong to it.
  speed_group_ = {&Option1, &Option2};
  Option1.JoinGroup(&speed_group_);
  Option2.JoinGroup(&speed_group_);
  Option2.SetValue(true);
  // The two buttons share one rectangle, so one has to be hidden whenever the other is shown.
  // Command61 is the visible one at first.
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
  // In the row of the result bar, over it while both are shown: nothing is written until the
  // memory is cleared.
  LabelMemoryFull.Caption = "The memory is full. \"Clear memory\" frees it.";
  LabelMemoryFull.Left = 240;
  LabelMemoryFull.Top = 720;
  LabelMemoryFull.Width = 4095;
  LabelMemoryFull.Height = 405;
  LabelMemoryFull.ForeColor = Rgb(255, 0, 0);
  LabelMemoryFull.FontSize = 10;
  LabelMemoryFull.Bold = true;
  LabelMemoryFull.Visible = false;
  // The result bar runs from 240 to 4335, the same span as LabelMemoryFull. Its parts overlap by
  // 15 twips, one pixel: Text1 ends at 2535 and Command17 starts at 2520, which ends at 2895 where
  // Text8 has started at 2880.
  Text1.Left = 240;
  Text1.Top = 720;
  Text1.Width = 2295;
  Text1.Height = 405;
  Command17.Caption = "=";
  Command17.Left = 2520;
  Command17.Top = 720;
  Command17.Width = 375;
  Command17.Height = 405;
  Command17.BackColor = Rgb(128, 255, 128);
  Text8.Left = 2880;
  Text8.Top = 720;
  Text8.Width = 1455;
  Text8.Height = 405;
  for (TextBox* t : {&Text1, &Text8}) {
    t->Locked = true;
    t->Bold = true;
    t->FontSize = 9.75;
    t->BackColor = Rgb(192, 255, 192);
  }
  Text1.Alignment = Align::Right;
  Check1.Left = 2910;
  Check1.Top = 240;
  Check1.Width = 855;
  Check1.Height = 375;
  Check1.BackColor = Rgb(192, 255, 192);
  Gradusi.Left = 3840;
  Gradusi.Top = 170;
  Gradusi.Width = 495;
  Gradusi.Height = 450;
  Gradusi.BackColor = Rgb(192, 255, 192);
  Shape1.Left = 2880;
  Shape1.Top = 180;
  Shape1.Width = 915;
  Shape1.Height = 435;
  // Unfilled, and added before Check1, so that the check box inside it stays visible.
  Shape1.Filled = false;
  Shape1.BorderColor = Rgb(192, 192, 192);
  Shape1.BorderWidth = 2;
  // Check1 and Gradusi were hidden above, so with these lines the whole result bar starts out of
  // sight.
  for (TextBox* t : {&Text1, &Text8}) t->Visible = false;
  Command17.Visible = false;
  Shape1.Visible = false;
  // About 29 x 31 pixels, which leaves a small margin around the 24 x 24 pictures.
  for (Button* b : {&Command15, &Command16}) {
    b->Top = 120;
    b->Width = 440;
    b->Height = 470;
    b->BackColor = Rgb(255, 255, 192);
    b->FontSize = 7;
  }
  Command15.picture = DiskettePicture();
  Command15.Left = 840;
  Command15.Visible = false;
  Command16.picture = OpenFolderPicture();
  Command16.Left = 240;
  // What the window shows, bottom to top: the start panel covers the rest while it is shown.
  AddControl(Frame2, "Frame2");
  // A control is added after the parent it names: Frame2 before its option buttons, Palette.Frame4
  // before its labels and Frame1 before Command3.
  AddControl(Option1, "Option1", &Frame2);
  AddControl(Option2, "Option2", &Frame2);
  AddControl(Command2, "Command2");
  AddControl(Command60, "Command60");
  AddControl(Command61, "Command61");
  AddControl(Command10, "Command10");
  AddControl(Command14, "Command14");
  AddControl(Command15, "Command15");
  AddControl(Command16, "Command16");
  AddControl(Text1, "Text1");
  AddControl(Command17, "Command17");
  AddControl(Text8, "Text8");
  AddControl(Shape1, "Shape1");
  AddControl(Check1, "Check1");
  AddControl(Gradusi, "Gradusi");
  AddControl(LabelMemoryFull, "LabelMemoryFull");
  // Button i takes its name from table entry i, so the buttons and kPaletteEntries must keep the
  // same order.
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    AddControl(Palette.buttons[i], kPaletteEntries[i].name);
  }
  AddControl(Palette.Command62, "Command62", &Frame2);
  AddControl(Palette.Command38, "Command38", &Frame2);
  // Called after Frame2 is added and before Palette.Frame4, so the drawing lies on the panel but
  // under Frame4 wherever the two overlap.
  DesignHelpDrawing();
  AddControl(Palette.Frame4, "Frame4", &Frame2);
  AddControl(Palette.Label7, "Label7", &Palette.Frame4);
  AddControl(Palette.Label8, "Label8", &Palette.Frame4);
  AddControl(Palette.Label9, "Label9", &Palette.Frame4);
  AddControl(Palette.Image4, "Image4", &Palette.Frame4);
  AddControl(Palette.Image6, "Image6", &Palette.Frame4);
  AddControl(Palette.Image7, "Image7", &Palette.Frame4);
  AddControl(Palette.Command32, "Command32", &Palette.Frame4);
  AddControl(Palette.Command33, "Command33", &Palette.Frame4);
  AddControl(Palette.Command34, "Command34", &Palette.Frame4);
  AddControl(Frame1, "Frame1");
  AddControl(Command3, "Command3", &Frame1);
  AddControl(Label13, "Label13", &Frame1);
}

// Three local helpers set what the labels, the pictures and the guide lines have in common and add
// each item to Frame2. The calls at the end then give only what differs.
void Form1::DesignHelpDrawing() {
  // Places in twips on the lower panel, between the F-key row and the "Show" button; the two
  // titles bold.
  constexpr std::uint32_t kText = Rgb(255, 255, 255);
  constexpr std::uint32_t kGuide = Rgb(255, 0, 0);
  auto label = [&](Label& l, const char* name, const char* caption, int left, int top) {
    l.Caption = caption;
    l.Left = left;
    l.Top = top;
    l.Width = 1335;
    l.Height = 255;
    l.ForeColor = kText;
    l.FontSize = 8.25;
    // The titles stand at 870 and come out bold, the captions at 2130 and 2610 do not. A title
    // moved to 1000 or beyond would lose its bold type.
    l.Bold = top < 1000;
    l.AutoSize = true;
    AddControl(l, name, &Frame2);
  };
  auto picture = [&](PictureBox& p, const char* name, bool upper, int left) {
    p.Left = left;
    p.Top = 1140;
    p.Width = 1335;
    p.Height = 735;
    // The picture is drawn in pixels, 1335 / 15 = 89 by 735 / 15 = 49, to match the box. The
    // figures repeat Width and Height above and must change with them.
    p.picture = HelpIndexPicture(upper, 1335 / 15, 735 / 15);
    AddControl(p, name, &Frame2);
  };
  auto guide = [&](Frame& g, const char* name, int top) {
    g.Left = 240;
    g.Top = top;
    g.Width = 4095;
    // 30 twips are 2 pixels, as thick as the red line inside the two pictures.
    g.Height = 30;
    g.BackColor = kGuide;
    AddControl(g, name, &Frame2);
  };
  label(HelpUpperIndex, "HelpUpperIndex", "Upper index", 240, 870);
  label(HelpLowerIndex, "HelpLowerIndex", "Lower index", 2400, 870);
  picture(HelpPicture1, "HelpPicture1", true, 240);
  picture(HelpPicture2, "HelpPicture2", false, 2400);
  // Captions start 90 twips, or 6 pixels, under their guide line: 2040 to 2130 and 2520 to 2610.
  guide(HelpGuide1, "HelpGuide1", 2040);
  label(HelpOnTheLine, "HelpOnTheLine", "on the line", 240, 2130);
  label(HelpBelowTheLine, "HelpBelowTheLine", "below the line", 1440, 2130);
  label(HelpAfterTheLine, "HelpAfterTheLine", "after the line ", 2760, 2130);
  guide(HelpGuide2, "HelpGuide2", 2520);
  label(HelpLine, "HelpLine", "line", 240, 2610);
}

}  // namespace zembrin
