#include "engine/glyph_finisher.h"

#include "app/program.h"

namespace zembrin {

GlyphFinisher::GlyphFinisher(Program& program) : p_(program) {}

void GlyphFinisher::BackToLine() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  if (f.ExponentMode == 1) {
    f.ExponentMode = 0;
    p_.cursor.ReadPen();
    g.CurY = ToInt16(g.CurY + 13);
    p_.desktop.SetCursorPos(g.CurX, g.CurY);
  }
  if (f.IndexMode == 1) {
    f.IndexMode = 0;
    p_.cursor.ReadPen();
    g.CurY = ToInt16(g.CurY - 8);
    p_.desktop.SetCursorPos(g.CurX, g.CurY);
  }
}

void GlyphFinisher::Timer4_Timer() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  f.Timer4.SetInterval(20);
  f.Timer4.SetEnabled(false);
  BackToLine();
  if (g.PendingLimits == 1) p_.form4.Granici();
  if (g.PendingLimits == 2) p_.form5.Granici();
  f.WriterBusy = 0;
  f.LastEndX = g.CurX;
  f.LastEndY = g.CurY;
}

void GlyphFinisher::StopPlayers() {
  Form1& f = p_.form1;
  f.Timer2.SetEnabled(false);
  f.Timer3.SetEnabled(false);
  f.Timer5.SetEnabled(false);
  // A bar or a remembered end of the stopped glyph must not leak into the next glyph.
  f.OneStrokeBar = 0;
  f.RememberEnd2 = 0;
}

void GlyphFinisher::StopIzpalnenie() {
  Form1& f = p_.form1;
  StopPlayers();
  BackToLine();
  f.WriterBusy = 0;
  p_.desktop.LeftButtonUp();
  f.QueueCount = f.List1.ListCount() - 1;
  f.List1.SetListIndex(f.List1.ListCount() - 1);
  f.List2.SetListIndex(f.List2.ListCount() - 1);
}

void GlyphFinisher::ReleaseGlyph() {
  StopPlayers();
  p_.desktop.ReleaseHeld();
}

void GlyphFinisher::timerNovaDrob_Timer() {
  p_.form1.timerNovaDrob.SetEnabled(false);
  p_.form1.FractionOpen = 0;
}

}  // namespace zembrin
