/*
 * Ends a glyph in one of two ways. On the normal path Finish arms Timer4, whose single tick leaves
 * exponent or index position, hands pending limits on, and only then clears WriterBusy. On the
 * stop path StopPlayers settles the glyph's record and halts the strokes; StopIzpalnenie builds on
 * it to reset the writer and the queue, while ReleaseGlyph goes no further than letting go of held
 * input.
 */
#include "engine/glyph_finisher.h"

#include "engine/cursor_readers.h"
#include "engine/history_steps.h"
#include "engine/stroke_players.h"
#include "platform/desktop.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/limits_dialog.h"

namespace zembrin {

GlyphFinisher::GlyphFinisher(Desktop& desktop, Globals& g, Form1& form1, Form4& form4, Form5& form5,
                             CursorReaders& cursor, HistorySteps& history, StrokePlayers& players)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      form4_(form4),
      form5_(form5),
      cursor_(cursor),
      history_(history),
      players_(players) {}

void GlyphFinisher::Finish() { form1_.Timer4.SetEnabled(true); }
void GlyphFinisher::DelayNextFinish(int ms) { form1_.Timer4.SetInterval(ms); }
bool GlyphFinisher::Waiting() const { return form1_.Timer4.Enabled(); }

void GlyphFinisher::OpenFraction() {
  form1_.FractionOpen = 1;
  form1_.timerNovaDrob.SetEnabled(true);
}

void GlyphFinisher::BackToLine() {
  Form1& f = form1_;
  Globals& g = g_;
  // Screen Y grows downward, so leaving an exponent adds 13 and leaving an index subtracts 8: a
  // pen read at Y 200 goes to 213 or 192. The flag is cleared as well, so a second call moves
  // nothing.
  if (f.ExponentMode == 1) {
    f.ExponentMode = 0;
    cursor_.ReadPen();
    g.CurY = ToInt16(g.CurY + 13);
    desktop_.SetCursorPos(g.CurX, g.CurY);
  }
  if (f.IndexMode == 1) {
    f.IndexMode = 0;
    cursor_.ReadPen();
    g.CurY = ToInt16(g.CurY - 8);
    desktop_.SetCursorPos(g.CurX, g.CurY);
  }
}

void GlyphFinisher::Timer4_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  f.Timer4.SetInterval(20);
  f.Timer4.SetEnabled(false);
  BackToLine();
  if (g.PendingLimits == 1) form4_.Granici();
  if (g.PendingLimits == 2) form5_.Granici();
  f.WriterBusy = 0;
  // Noted after BackToLine, so the end of an exponent is stored at line height, not where its last
  // stroke stopped.
  f.LastEndX = g.CurX;
  f.LastEndY = g.CurY;
}

void GlyphFinisher::StopPlayers() {
  Form1& f = form1_;
  // GlyphRecord is -1 when no glyph has a record, and then there is nothing to trim. This must
  // come before the reset to -1 below, which forgets which record belongs to the stopped glyph.
  if (f.GlyphRecord >= 0)
    SkipFailure([&] { history_.KeepPressedStrokes(f.GlyphRecord, f.StrokesPressed); });
  players_.Stop();
  // A bar or a remembered end of the stopped glyph must not leak into the next glyph.
  f.OneStrokeBar = 0;
  f.RememberEnd2 = 0;
  f.GlyphRecord = -1;
}

void GlyphFinisher::StopIzpalnenie() {
  Form1& f = form1_;
  StopPlayers();
  BackToLine();
  f.WriterBusy = 0;
  desktop_.LeftButtonUp();
  f.Queue.DropWaiting();
}

void GlyphFinisher::ReleaseGlyph() {
  StopPlayers();
  desktop_.ReleaseHeld();
}

void GlyphFinisher::timerNovaDrob_Timer() {
  form1_.timerNovaDrob.SetEnabled(false);
  form1_.FractionOpen = 0;
}

}  // namespace zembrin
