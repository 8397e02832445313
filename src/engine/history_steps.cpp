/*
 * Keeps the symbol history in step with the board. HistIndex is the next free entry, so pushes
 * write there and the last record lies one below. A push stores the pen, case and level found in
 * the shared state, and Pop uses them to undo an item together with a toggle or move before it.
 * The full-memory label follows the same index.
 */
#include "engine/history_steps.h"

#include "platform/desktop.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"

namespace zembrin {

void HistorySteps::FailWhenFull() {
  if (g_.History.HistIndex() <= kHistoryLast) return;
  Form1& f = form1_;
  // The window is told of a change only when the label really flips, so repeated failures on a
  // full history do not notify it again.
  if (!f.LabelMemoryFull.Visible) {
    f.LabelMemoryFull.Visible = true;
    f.Changed();
  }
  throw TickFailure("history full");
}

void HistorySteps::HideFullWhenRoom() {
  Form1& f = form1_;
  if (f.LabelMemoryFull.Visible && g_.History.HistIndex() <= kHistoryLast) {
    f.LabelMemoryFull.Visible = false;
    f.Changed();
  }
}

void HistorySteps::UvelichiMasivKordinati() {
  Globals& g = g_;
  Form1& f = form1_;
  FailWhenFull();
  int mode = 0;
  if (f.ExponentMode == 1) mode = 1;
  // Tested second, so index position wins if both flags are set.
  if (f.IndexMode == 1) mode = 2;
  g.History.Push(f.CurKey, f.HistCaseOverride ? *f.HistCaseOverride : f.Queue.List2().Current(),
                 g.CurX, g.CurY, mode, g.GlyphX[1] == -2 ? 1 : 0);
}

void HistorySteps::KeepPressedStrokes(int record, int strokes) {
  SymbolHistory& h = g_.History;
  // Two pressed strokes or more leave the record as it is, and a record number outside the history
  // is ignored.
  if (record < 0 || record >= h.HistIndex() || strokes >= 2) return;
  if (strokes == 1) {
    h.SetOneStroke(record);
  } else {
    h.SetNotDrawn(record);
  }
}

// Key 27 counts under either alphabet and in either case; 192 and 19 need case 0 and their own
// AlphabetMode. The test uses the alphabet active now, not the one active when the record was
// made.
bool HistorySteps::IsModeToggleRecord(int i) const {
  const HistoryRecord& r = g_.History.Record(i);
  const std::string& key = r.key;
  if (TextEquals(key, 27)) return true;
  const bool lower = TextEquals(r.case_flag, 0);
  if (TextEquals(key, 192) && lower && form1_.AlphabetMode == 1) return true;
  if (TextEquals(key, 19) && lower && form1_.AlphabetMode == 0) return true;
  return false;
}

void HistorySteps::NamaliMasivKordinati() {
  try {
    Pop();
  } catch (const TickFailure&) {
    g_.BackWasMove = 0;
  }
  HideFullWhenRoom();
}

void HistorySteps::Pop() {
  Globals& g = g_;
  Form1& f = form1_;
  SymbolHistory& h = g.History;
  // After a move, Back only takes the last entry out of the count; the pen and the writing level
  // stay as they are.
  if (g.BackWasMove == 1) {
    h.UncountLast();
    g.BackWasMove = 0;
    return;
  }
  // The pen returns to where the last record began; the record is cleared.
  const int n = h.HistIndex() - 1;
  const HistoryRecord& last = h.Record(n);
  g.CurX = last.x;
  g.CurY = last.y;
  h.DropLast();
  desktop_.SetCursorPos(g.CurX, g.CurY);
  // With no record left, looking at n - 1 would reach index -1.
  if (n == 0) {
    g.BackWasMove = 0;
    return;
  }
  // A level toggle right before it goes too.
  if (IsModeToggleRecord(n - 1)) h.DropLast();
  // The level of the earliest removed record comes back.
  const int mode = h.Record(h.HistIndex()).mode;
  // With HistIndex 5 at the start, n is 4. If record 3 is a toggle, both go and the mode comes
  // from entry 3; otherwise it comes from entry 4. Mode 0 changes neither flag.
  if (mode == 1) f.ExponentMode = 1;
  if (mode == 2) f.IndexMode = 1;
  if (h.HistIndex() == 0) {
    g.BackWasMove = 0;
    return;
  }
  // A numerator, denominator or remembered-point move before it is dropped, uncleared.
  const std::string& before = h.Record(h.HistIndex() - 1).key;
  if (TextEquals(before, 45) || TextEquals(before, 46) || TextEquals(before, 36)) {
    h.UncountLast();
  }
  g.BackWasMove = 0;
}

}  // namespace zembrin
