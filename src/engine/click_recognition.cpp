/*
 * Turns samples of the left button into clicks. Each sample is put into TextM1 as a word, the
 * change handler appends the button's state to TextM2, and a click is then a substring of that
 * text until the window timer empties it. Nothing is sampled or queued while WriterBusy is not 0.
 */
#include "engine/click_recognition.h"

#include "engine/cursor_readers.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/keyboard_primitives.h"
#include "shared/pressed_key_display.h"

namespace zembrin {

namespace {
const char* TruthText(bool value) { return value ? "True" : "False"; }
}  // namespace

ClickRecognition::ClickRecognition(Globals& g, Form1& form1, Form3& form3,
                                   KeyboardPrimitives& keyboard, CursorReaders& cursor)
    : g_(g), form1_(form1), form3_(form3), keyboard_(keyboard), cursor_(cursor) {
  Form1& f = form1_;
  f.TextM1.OnChange = [this] { TextM1_Change(); };
}

void ClickRecognition::RunSampler(bool on) { form1_.TimerM1.SetEnabled(on); }

void ClickRecognition::TimerM1_Timer() {
  Form1& f = form1_;
  // While a glyph is written the players press and release the button themselves.
  if (f.WriterBusy == 0) f.TextM1.SetText(TruthText(keyboard_.IsLeftButtonDown()));
}

void ClickRecognition::TextM1_Change() {
  Form1& f = form1_;
  f.TimerM2.SetEnabled(true);
  f.TextM2.SetText(f.TextM2.Text() + TruthText(keyboard_.IsLeftButtonDown()));
  const std::string& pattern = f.TextM2.Text();
  // The match may lie anywhere in the pattern, so a window opened by a release still counts:
  // "FalseTrueFalse" holds a click.
  if (pattern.find("TrueFalse") != std::string::npos && form3_.Visible()) FitAndPlaceDisplay();
  // The second press completes this pattern; its release is not awaited. The pen is read before
  // the display is placed again, because FitAndPlaceDisplay works from CurX and CurY, and the new
  // caption changes the width it fits.
  if (f.WriterBusy == 0 && pattern.find("TrueFalseTrue") != std::string::npos) {
    ZapomniKordinati();
    f.Queue.Append(DecimalText(ModeCode(f.AlphabetMode)), "0");
    if (form3_.Visible()) {
      form3_.SetLabel7Caption("double mouse click => New value by X");
      FitAndPlaceDisplay();
    }
  }
}

void ClickRecognition::TimerM2_Timer() {
  Form1& f = form1_;
  f.TextM2.SetText("");
  f.TimerM2.SetEnabled(false);
}

void ClickRecognition::ZapomniKordinati() {
  Form1& f = form1_;
  cursor_.ReadPen();
  f.LineStartX = g_.CurX;
  f.LineStartY = g_.CurY;
}

void ClickRecognition::FitAndPlaceDisplay() {
  Form3& display = form3_;
  const Globals& g = g_;
  display.SetWidth(display.Label7.Left + display.Label7.Width + 100);
  display.SetLeft(g.CurX * kTwipsPerPixel);
  display.SetTop(g.CurY * kTwipsPerPixel + 800);
}

}  // namespace zembrin
