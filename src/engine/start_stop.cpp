#include "engine/start_stop.h"

#include "engine/glyph_finisher.h"
#include "shared/form1.h"

namespace zembrin {

StartStop::StartStop(Form1& form1, GlyphFinisher& finisher) : form1_(form1), finisher_(finisher) {
  form1_.Command2.OnClick = [this] { Command2_Click(); };
  form1_.Command3.OnClick = [this] { Command3_Click(); };
}

bool StartStop::Started() const { return form1_.Timer0.Enabled(); }

void StartStop::Spirane() {
  Form1& f = form1_;
  for (Timer* t : {&f.Timer00, &f.Timer0, &f.Timer1, &f.Timer10, &f.Timer13, &f.Timer14, &f.TimerM1,
                   &f.Timer8}) {
    t->SetEnabled(false);
  }
  f.Frame1.Visible = true;
  f.Frame1.Width = f.Width();
  f.Frame1.Height = f.Height();
  f.Changed();
}

void StartStop::Startirane() {
  Form1& f = form1_;
  for (Timer* t : {&f.Timer00, &f.Timer0, &f.Timer10, &f.Timer13, &f.Timer14, &f.TimerM1, &f.Timer8,
                   &f.Timer1}) {
    t->SetEnabled(true);
  }
  f.Frame1.Visible = false;
  f.WriterBusy = 0;
  f.ExponentMode = 0;
  f.IndexMode = 0;
  f.Changed();
}

void StartStop::StopAfterFault() {
  finisher_.ReleaseGlyph();
  Spirane();
}

void StartStop::Command2_Click() {
  form1_.ManualStop = 1;
  Spirane();
}

void StartStop::Command3_Click() {
  form1_.ManualStop = 0;
  Startirane();
}

}  // namespace zembrin
