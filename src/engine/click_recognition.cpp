#include "engine/click_recognition.h"

#include "app/program.h"
#include "shared/item_codes.h"

namespace zembrin {

namespace {
const char* TruthText(bool value) { return value ? "True" : "False"; }
}  // namespace

ClickRecognition::ClickRecognition(Program& program) : p_(program) {
  Form1& f = p_.form1;
  f.TextM1.OnChange = [this] { TextM1_Change(); };
}

void ClickRecognition::TimerM1_Timer() {
  Form1& f = p_.form1;
  // While a glyph is written the players press and release the button themselves.
  if (f.WriterBusy == 0) f.TextM1.SetText(TruthText(p_.keyboard.IsLeftButtonDown()));
}

void ClickRecognition::TextM1_Change() {
  Form1& f = p_.form1;
  f.TimerM2.SetEnabled(true);
  f.TextM2.SetText(f.TextM2.Text() + TruthText(p_.keyboard.IsLeftButtonDown()));
  const std::string& pattern = f.TextM2.Text();
  if (pattern.find("TrueFalse") != std::string::npos && p_.form3.Visible()) FitAndPlaceDisplay();
  if (f.WriterBusy == 0 && pattern.find("TrueFalseTrue") != std::string::npos) {
    ZapomniKordinati();
    f.List1.AddItem(DecimalText(ModeCode(f.AlphabetMode)));
    f.List2.AddItem("0");
    f.QueueCount += 1;
    if (p_.form3.Visible()) {
      p_.form3.SetLabel7Caption("double mouse click => New value by X");
      FitAndPlaceDisplay();
    }
  }
}

void ClickRecognition::TimerM2_Timer() {
  Form1& f = p_.form1;
  f.TextM2.SetText("");
  f.TimerM2.SetEnabled(false);
}

void ClickRecognition::ZapomniKordinati() {
  Form1& f = p_.form1;
  p_.cursor.ReadPen();
  f.LineStartX = p_.g.CurX;
  f.LineStartY = p_.g.CurY;
}

void ClickRecognition::FitAndPlaceDisplay() {
  Form3& display = p_.form3;
  const Globals& g = p_.g;
  display.SetWidth(display.Label7.Left + display.Label7.Width + 100);
  display.SetLeft(g.CurX * kTwipsPerPixel);
  display.SetTop(g.CurY * kTwipsPerPixel + 800);
}

}  // namespace zembrin
