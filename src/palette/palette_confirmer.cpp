/*
 * Holds one palette code until the cursor and the pen agree, with Timer6 as both the clock and the
 * sign that a wait is on. A tick either ends the wait or moves the cursor to the pen and leaves
 * the timer running for another try. WriterBusy stays 1 between such tries and is cleared when the
 * wait ends. Callbacks given to AfterWait run last, with the timer already off.
 */
#include "palette/palette_confirmer.h"

#include <cmath>
#include <utility>

#include "engine/cursor_readers.h"
#include "engine/return_to_board.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"

namespace zembrin {

PaletteConfirmer::PaletteConfirmer(Desktop& desktop, Globals& g, Form1& form1,
                                   CursorReaders& cursor, F8AutoAssignment& f8,
                                   ReturnToBoardSteps& board_return)
    : desktop_(desktop),
      g_(g),
      form1_(form1),
      cursor_(cursor),
      f8_(f8),
      board_return_(board_return) {}

void PaletteConfirmer::Confirm(int code) {
  g_.PaletteCode = code;
  form1_.Timer6.SetEnabled(true);
}

void PaletteConfirmer::AfterWait(std::function<void()> next) {
  if (!form1_.Timer6.Enabled()) {
    next();
    return;
  }
  after_wait_.push_back(std::move(next));
}

void PaletteConfirmer::RunWhatWaited() {
  // The list is moved out first, so a callback that starts a new wait and calls AfterWait adds to
  // a fresh list, not to the one being walked.
  const std::vector<std::function<void()>> waiting = std::move(after_wait_);
  after_wait_.clear();
  for (const auto& next : waiting) next();
}

bool PaletteConfirmer::Accepted(int code) {
  return code == 1001 || (code >= 1004 && code <= 1007) || (code >= 1010 && code <= 1022) ||
         (code >= 1026 && code <= 1051) || code == 1057 || code == 1058;
}

bool PaletteConfirmer::PenInEdgeZone() const {
  const Globals& g = g_;
  // Measured from the primary monitor's corner.
  const ScreenRect screen = desktop_.Screen();
  const float screen_height = static_cast<float>(screen.height * kTwipsPerPixel) / kTwipsPerPixel;
  const int x = g.CurX - screen.left;
  const int y = g.CurY - screen.top;
  // On a screen 1080 pixels high, y from 1031 to 1129 counts as the bottom edge, y up to 149 as
  // the top and x up to 49 as the left; the right edge has no zone.
  return std::fabs(static_cast<float>(y) - screen_height) < 50 || y < 150 || x < 50;
}

bool PaletteConfirmer::PenOffScreen() const {
  const ScreenRect whole = desktop_.WholeScreen();
  return g_.CurX >= whole.left + whole.width || g_.CurY >= whole.top + whole.height;
}

void PaletteConfirmer::Timer6_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  f.WriterBusy = 1;
  cursor_.ReadCheck();
  if (PenInEdgeZone()) {
    // With nothing queued, the pen can go back to the start of the line and the wait goes on. With
    // items queued the pen stays and the code is given up.
    if (f.Queue.List1().ListCount() == 0) {
      g.CurX = ToInt16(RoundHalfToEven(f.LineStartX));
      g.CurY = ToInt16(RoundHalfToEven(f.LineStartY));
    } else {
      f.WriterBusy = 0;
      f.Timer6.SetEnabled(false);
      RunWhatWaited();
      return;
    }
  } else if (PenOffScreen()) {
    // The cursor can never rest on a pen it cannot reach: the code is given up.
    f.WriterBusy = 0;
    f.Timer6.SetEnabled(false);
    RunWhatWaited();
    return;
  }
  if (g.CurX == g.CheckX && g.CurY == g.CheckY) {
    // The timer goes off before anything else runs, so a callback may start a new wait without
    // this tick ending it.
    f.Timer6.SetEnabled(false);
    f.WriterBusy = 0;
    if (Accepted(g.PaletteCode)) {
      f.Queue.Append(DecimalText(g.PaletteCode), "0");
    } else {
      f.Queue.CountWithoutItem();
    }
    if (g.BigOperatorStage == 0) f8_.AssignF8();
    if (g.PaletteCode == BoardClickCode) board_return_.StartBoardClick();
    RunWhatWaited();
    return;
  }
  desktop_.SetCursorPos(g.CurX, g.CurY);
}

}  // namespace zembrin
