#include "engine/stroke_players.h"

#include "app/program.h"

namespace zembrin {

namespace {
constexpr int kStepInterval = 20;
constexpr int kSlowOneStroke = 300;
constexpr int kSlowTwoStroke = 400;
}  // namespace

StrokePlayers::StrokePlayers(Program& program) : p_(program) {}

void StrokePlayers::AddStep(int q) {
  Globals& g = p_.g;
  const auto i = static_cast<std::size_t>(q);
  g.CurX = AddHalfStep(g.CurX, g.GlyphX.at(i));
  g.CurY = AddHalfStep(g.CurY, g.GlyphY.at(i));
}

void StrokePlayers::CursorToPen() { p_.desktop.SetCursorPos(p_.g.CurX, p_.g.CurY); }

void StrokePlayers::Press(Timer& player, int slow_interval) {
  p_.desktop.LeftButtonDown();
  player.SetInterval(p_.form1.Option1.Value() ? slow_interval : kStepInterval);
}

void StrokePlayers::Finish(Timer& player, int q) {
  player.SetEnabled(false);
  AddStep(q);
  p_.desktop.LeftButtonUp();
  p_.form1.Timer4.SetEnabled(true);
}

void StrokePlayers::Timer3_Timer() {
  Form1& f = p_.form1;
  if (!p_.board_watch.WritingOnBoard()) return;
  if (p_.keyboard.IsShiftDown()) return;
  const int q = f.StrokeStep;
  if (q == -1) {
    AddStep(0);
    CursorToPen();
  } else if (q == 0) {
    Press(f.Timer3, kSlowOneStroke);
  } else if (q >= 1 && q <= 8) {
    AddStep(q);
    CursorToPen();
  } else if (q == 9) {
    Finish(f.Timer3, q);
    if (f.RootPending == 1) {
      // The first glyph after a normal-size root fixes the remembered point and the fraction
      // origin where the next symbol starts.
      f.MarkX = f.FractionX = p_.g.CurX;
      f.MarkY = f.FractionY = p_.g.CurY;
      f.RootPending = 0;
    }
    CursorToPen();
  }
  f.StrokeStep += 1;
}

void StrokePlayers::Timer2_Timer() {
  Form1& f = p_.form1;
  if (!p_.board_watch.WritingOnBoard()) return;
  if (p_.keyboard.IsShiftDown()) return;
  const int q = f.StrokeStep;
  if (q == -1) {
    AddStep(0);
    CursorToPen();
  } else if (q == 0) {
    Press(f.Timer2, kSlowTwoStroke);
  } else if (q == 4) {
    AddStep(q);
    if (f.OneStrokeBar == 0) p_.desktop.LeftButtonUp();
    CursorToPen();
  } else if (q == 6) {
    if (f.FractionOpen == 1 && f.OneStrokeBar == 1) f.RememberEnd2 = 1;
    if (f.OneStrokeBar == 0) {
      p_.desktop.LeftButtonDown();
    } else {
      f.OneStrokeBar = 0;
    }
    AddStep(q);
    CursorToPen();
  } else if (q >= 1 && q <= 8) {
    AddStep(q);
    CursorToPen();
  } else if (q == 9) {
    Finish(f.Timer2, q);
    if (f.RememberEnd2 == 1) {
      f.MarkX = p_.g.CurX;
      f.MarkY = p_.g.CurY;
      f.RememberEnd2 = 0;
    }
    CursorToPen();
  }
  f.StrokeStep += 1;
}

void StrokePlayers::Timer5_Timer() {
  Form1& f = p_.form1;
  if (!p_.board_watch.WritingOnBoard()) return;
  if (p_.keyboard.IsShiftDown()) return;
  const int q = f.StrokeStep;
  if (q == -1) {
    AddStep(0);
    CursorToPen();
  } else if (q == 0) {
    Press(f.Timer5, kSlowTwoStroke);
  } else if (q == 10) {
    // The first stroke ends; the move to the second stroke's start is made with the button up,
    // and the button goes down there.
    p_.desktop.LeftButtonUp();
    AddStep(q);
    CursorToPen();
    p_.desktop.LeftButtonDown();
  } else if (q >= 1 && q <= 18) {
    AddStep(q);
    CursorToPen();
  } else if (q == 19) {
    Finish(f.Timer5, q);
    CursorToPen();
  }
  f.StrokeStep += 1;
  Ednakvo();
}

void StrokePlayers::Ednakvo() {
  Form1& f = p_.form1;
  const Globals& g = p_.g;
  for (int i = 0; i < 3; ++i) {
    const int s = f.StrokeStep;
    if (s > 2 && s < 19 && s != 10) {
      p_.cursor.ReadPen();
      const auto next = static_cast<std::size_t>(s + 1);
      if (g.GlyphX[next] == 0 && g.GlyphY[next] == 0) f.StrokeStep = s + 1;
    }
  }
}

}  // namespace zembrin
