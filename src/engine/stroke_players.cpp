/*
 * Plays a glyph as a row of pen offsets, with StrokeStep naming the step the next tick takes: -1
 * goes to the first point, 0 presses, and later numbers go to the player's own step method. Each
 * timer runs the shared Tick, which moves StrokeStep on only when a step was taken, so a tick that
 * is held back tries the same step again. The last step, 9 or 19, hands over to the finisher. The
 * pen in CurX and CurY is moved first and the cursor then sent to it.
 */
#include "engine/stroke_players.h"

#include "engine/board_in_front.h"
#include "engine/cursor_readers.h"
#include "engine/glyph_finisher.h"
#include "engine/history_steps.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/keyboard_primitives.h"

namespace zembrin {

namespace {
constexpr int kStepInterval = 20;
constexpr int kSlowOneStroke = 300;
constexpr int kSlowTwoStroke = 400;
}  // namespace

StrokePlayers::StrokePlayers(Desktop& desktop, Globals& g, Form1& form1,
                             KeyboardPrimitives& keyboard, CursorReaders& cursor,
                             BoardInFront& board, HistorySteps& history, GlyphFinisher& finisher)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      keyboard_(keyboard),
      cursor_(cursor),
      board_(board),
      history_(history),
      finisher_(finisher),
      moves_(desktop) {}

// Changes the pen alone; the cursor stays until CursorToPen. The gap between the two lets a caller
// release the button at the old point. An index outside the glyph arrays throws from at().
void StrokePlayers::AddStep(int q) {
  Globals& g = g_;
  const auto i = static_cast<std::size_t>(q);
  g.CurX = AddHalfStep(g.CurX, g.GlyphX.at(i));
  g.CurY = AddHalfStep(g.CurY, g.GlyphY.at(i));
}

void StrokePlayers::CursorToPen() { moves_.MoveTo({g_.CurX, g_.CurY}); }

// StrokesPressed counts real presses only, because Finish uses it to correct the history record.
void StrokePlayers::PressOnBoard() {
  if (!desktop_.ClientUnderCursor(g_.TargetWindow)) return;
  desktop_.LeftButtonDown();
  form1_.StrokesPressed += 1;
}

void StrokePlayers::MoveBy(int q) {
  AddStep(q);
  CursorToPen();
}

Timer& StrokePlayers::Player(GlyphStrokeMode mode) {
  Form1& f = form1_;
  switch (mode) {
    case GlyphStrokeMode::OneStroke:
      return f.Timer3;
    case GlyphStrokeMode::TwoStroke:
      return f.Timer2;
    case GlyphStrokeMode::LongTwoStroke:
      break;
  }
  return f.Timer5;
}

// Sets neither StrokeStep nor the glyph arrays, so both must be ready before the call.
void StrokePlayers::Play(GlyphStrokeMode mode) {
  moves_.Begin({g_.CurX, g_.CurY});
  Timer& player = Player(mode);
  player.SetInterval(50);
  player.SetEnabled(true);
}

bool StrokePlayers::Playing() const {
  const Form1& f = form1_;
  return f.Timer2.Enabled() || f.Timer3.Enabled() || f.Timer5.Enabled();
}

// Only the timers change: the button, StrokeStep and GlyphRecord stay as they are, for the caller
// to deal with.
void StrokePlayers::Stop() {
  Form1& f = form1_;
  f.Timer2.SetEnabled(false);
  f.Timer3.SetEnabled(false);
  f.Timer5.SetEnabled(false);
}

void StrokePlayers::Press(Timer& player, int slow_interval) {
  PressOnBoard();
  // Replaces the 50 ms of Play. The nine steps after a one-stroke press take about 180 ms at 20 ms
  // each, or 2.7 s at 300 ms when Option1 is chosen.
  player.SetInterval(form1_.Option1.Value() ? slow_interval : kStepInterval);
}

void StrokePlayers::Finish(Timer& player, int q) {
  player.SetEnabled(false);
  AddStep(q);
  // The button goes up while the cursor is still at the previous step's point. Sending the cursor
  // to the pen before this would draw the closing move as ink, so callers do it after Finish
  // returns.
  desktop_.LeftButtonUp();
  Form1& f = form1_;
  history_.KeepPressedStrokes(f.GlyphRecord, f.StrokesPressed);
  // KeepPressedStrokes ignores a negative record, so this glyph's record cannot be corrected a
  // second time.
  f.GlyphRecord = -1;
  finisher_.Finish();
}

bool StrokePlayers::Tick(Timer& player, int slow_interval, void (StrokePlayers::*step)(int q)) {
  Form1& f = form1_;
  if (!board_.DrawOrLeave()) return false;
  if (keyboard_.IsShiftDown()) return false;
  // The last step has not reached the cursor yet: one more now would be joined to it.
  if (moves_.LastMoveWaits()) return false;
  const int q = f.StrokeStep;
  if (q == -1) {
    MoveBy(0);
  } else if (q == 0) {
    Press(player, slow_interval);
  } else {
    (this->*step)(q);
  }
  f.StrokeStep += 1;
  return true;
}

void StrokePlayers::Timer3_Timer() {
  Tick(form1_.Timer3, kSlowOneStroke, &StrokePlayers::OneStrokeStep);
}

void StrokePlayers::Timer2_Timer() {
  Tick(form1_.Timer2, kSlowTwoStroke, &StrokePlayers::TwoStrokeStep);
}

void StrokePlayers::Timer5_Timer() {
  // Skipping after a held-back tick would move StrokeStep on although nothing was played.
  if (Tick(form1_.Timer5, kSlowTwoStroke, &StrokePlayers::TwentyStepStep)) Ednakvo();
}

void StrokePlayers::OneStrokeStep(int q) {
  Form1& f = form1_;
  if (q >= 1 && q <= 8) {
    MoveBy(q);
  } else if (q == 9) {
    Finish(f.Timer3, q);
    if (f.RootPending == 1) {
      // The first glyph after a normal-size root fixes the remembered point and the fraction
      // origin where the next symbol starts.
      f.MarkX = f.FractionX = g_.CurX;
      f.MarkY = f.FractionY = g_.CurY;
      f.RootPending = 0;
    }
    CursorToPen();
  }
}

void StrokePlayers::TwoStrokeStep(int q) {
  Form1& f = form1_;
  // A normal glyph lifts at the point step 3 reached, travels in the air through steps 4 and 5,
  // and presses again at step 6 before moving. With OneStrokeBar set the button stays down
  // throughout, giving one unbroken line.
  if (q == 4) {
    AddStep(q);
    if (f.OneStrokeBar == 0) desktop_.LeftButtonUp();
    CursorToPen();
  } else if (q == 6) {
    // Has to come before OneStrokeBar is cleared below. The flag lasts until step 9, when the pen
    // has reached the glyph's end and can be stored as the mark.
    if (f.FractionOpen == 1 && f.OneStrokeBar == 1) f.RememberEnd2 = 1;
    if (f.OneStrokeBar == 0) {
      PressOnBoard();
    } else {
      f.OneStrokeBar = 0;
    }
    MoveBy(q);
  } else if (q >= 1 && q <= 8) {
    MoveBy(q);
  } else if (q == 9) {
    Finish(f.Timer2, q);
    if (f.RememberEnd2 == 1) {
      f.MarkX = g_.CurX;
      f.MarkY = g_.CurY;
      f.RememberEnd2 = 0;
    }
    CursorToPen();
  }
}

void StrokePlayers::TwentyStepStep(int q) {
  if (q == 10) {
    // The first stroke ends; the move to the second stroke's start is made with the button up,
    // and the button goes down there.
    desktop_.LeftButtonUp();
    MoveBy(q);
    PressOnBoard();
  } else if (q >= 1 && q <= 18) {
    MoveBy(q);
  } else if (q == 19) {
    Finish(form1_.Timer5, q);
    CursorToPen();
  }
}

void StrokePlayers::Ednakvo() {
  Form1& f = form1_;
  Globals& g = g_;
  for (int i = 0; i < 3; ++i) {
    const int s = f.StrokeStep;
    // Steps 10 and 19 are never jumped over, since one changes strokes and the other finishes the
    // glyph. The upper limit also keeps s + 1 within the twenty entries.
    if (s > 2 && s < 19 && s != 10) {
      // The pen follows a cursor that something else moved, but not one that has yet to carry
      // out the last step.
      const std::int16_t pen_x = g.CurX, pen_y = g.CurY;
      // Overwrites CurX and CurY with the cursor's position, hence the copies taken just before.
      cursor_.ReadPen();
      if (moves_.Behind({g.CurX, g.CurY})) {
        g.CurX = pen_x;
        g.CurY = pen_y;
      }
      const auto next = static_cast<std::size_t>(s + 1);
      if (g.GlyphX[next] == 0 && g.GlyphY[next] == 0) f.StrokeStep = s + 1;
    }
  }
}

}  // namespace zembrin
