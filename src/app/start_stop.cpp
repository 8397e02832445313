/*
 * Switches a group of timers on and off together and shows the start panel while they are off.
 * Timer0 stands for the whole group when Started is asked. Only the two buttons change ManualStop,
 * which keeps a user's stop apart from one made by other code.
 */
#include "app/start_stop.h"

#include "app/program.h"

namespace zembrin {

StartStop::StartStop(Program& program) : p_(program) {
  p_.form1.Command2.OnClick = [this] { Command2_Click(); };
  p_.form1.Command3.OnClick = [this] { Command3_Click(); };
}

bool StartStop::Started() const { return p_.form1.Timer0.Enabled(); }

void StartStop::Spirane() {
  Form1& f = p_.form1;
  for (Timer* t : {&f.Timer00, &f.Timer0, &f.Timer1, &f.Timer10, &f.Timer13, &f.Timer14,
                   &f.TimerM1, &f.Timer8}) {
    t->SetEnabled(false);
  }
  f.Frame1.Visible = true;
  // The window's height may have changed since the panel was last sized, so it is fitted again.
  f.Frame1.Width = f.Width();
  f.Frame1.Height = f.Height();
  f.Changed();
}

void StartStop::Startirane() {
  Form1& f = p_.form1;
  for (Timer* t : {&f.Timer00, &f.Timer0, &f.Timer10, &f.Timer13, &f.Timer14, &f.TimerM1,
                   &f.Timer8, &f.Timer1}) {
    t->SetEnabled(true);
  }
  f.Frame1.Visible = false;
  // A stop can come in the middle of an item, so the writer is freed here; the queue is left
  // alone.
  f.WriterBusy = 0;
  f.ExponentMode = 0;
  f.IndexMode = 0;
  f.Changed();
}

void StartStop::StopAfterFault() {
  p_.finisher.ReleaseGlyph();
  Spirane();
}

void StartStop::Command2_Click() {
  p_.form1.ManualStop = 1;
  Spirane();
}

void StartStop::Command3_Click() {
  p_.form1.ManualStop = 0;
  Startirane();
}

}  // namespace zembrin
