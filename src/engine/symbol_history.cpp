/*
 * Keeps the written symbols as parallel arrays used like a stack, with HistIndex as the next free
 * slot. Recording fills that slot from the pen, the current key and the level modes; popping takes
 * the pen, cursor and level back to an earlier record. A finished glyph may still have its record
 * corrected by the number of strokes pressed. Full or out-of-range access throws TickFailure, and
 * the memory-full label follows HistIndex.
 */
#include "engine/symbol_history.h"

#include "platform/desktop.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"

namespace zembrin {

std::size_t HistorySlot(int i) {
  if (i < 0 || i > kHistoryLast) throw TickFailure("history index out of range");
  return static_cast<std::size_t>(i);
}

void SymbolHistory::FailWhenFull() {
  if (g_.HistIndex <= kHistoryLast) return;
  Form1& f = form1_;
  if (!f.LabelMemoryFull.Visible) {
    f.LabelMemoryFull.Visible = true;
    f.Changed();
  }
  throw TickFailure("history full");
}

void SymbolHistory::HideFullWhenRoom() {
  Form1& f = form1_;
  if (f.LabelMemoryFull.Visible && g_.HistIndex <= kHistoryLast) {
    f.LabelMemoryFull.Visible = false;
    f.Changed();
  }
}

void SymbolHistory::UvelichiMasivKordinati() {
  Globals& g = g_;
  Form1& f = form1_;
  // Comes before any write, so a full history keeps its records unchanged.
  FailWhenFull();
  const std::size_t i = HistorySlot(g.HistIndex);
  g.HistX[i] = g.CurX;
  g.HistY[i] = g.CurY;
  g.HistKey[i] = f.CurKey;
  g.HistCase[i] = f.HistCaseOverride ? *f.HistCaseOverride : f.Queue.List2().Current();
  int mode = 0;
  if (f.ExponentMode == 1) mode = 1;
  // Index mode wins when both modes are set.
  if (f.IndexMode == 1) mode = 2;
  g.HistMode[i] = mode;
  g.HistTwoStrokes[i] = g.GlyphX[1] == -2 ? 1 : 0;
  g.HistIndex += 1;
}

// Two or more strokes leave the record as it is, and one marks it as single-stroke. With none it
// is removed, but only from the top, since removing a lower one would leave a gap among the
// records.
void SymbolHistory::KeepPressedStrokes(int record, int strokes) {
  Globals& g = g_;
  if (record < 0 || record >= g.HistIndex || strokes >= 2) return;
  const std::size_t i = HistorySlot(record);
  if (strokes == 1) {
    g.HistTwoStrokes[i] = 0;
  } else if (record == g.HistIndex - 1) {
    // Cleared as the pop clears it, so that no selection reads it.
    g.HistX[i] = 0;
    g.HistY[i] = 0;
    g.HistKey[i] = "0";
    g.HistCase[i] = "0";
    g.HistIndex = record;
    HideFullWhenRoom();
  }
}

// Judged by the alphabet in force now, because a record does not store its own.
bool SymbolHistory::IsModeToggleRecord(int i) const {
  const Globals& g = g_;
  const std::size_t k = HistorySlot(i);
  const std::string& key = g.HistKey[k];
  if (TextEquals(key, 27)) return true;
  const bool lower = TextEquals(g.HistCase[k], 0);
  if (TextEquals(key, 192) && lower && form1_.AlphabetMode == 1) return true;
  if (TextEquals(key, 19) && lower && form1_.AlphabetMode == 0) return true;
  return false;
}

void SymbolHistory::NamaliMasivKordinati() {
  try {
    Pop();
  } catch (const TickFailure&) {
    // An empty history gives slot -1, which throws before the pen or index has changed.
    g_.BackWasMove = 0;
  }
  HideFullWhenRoom();
}

void SymbolHistory::Pop() {
  Globals& g = g_;
  Form1& f = form1_;
  // Here only the index steps back; pen, cursor and record contents stay.
  if (g.BackWasMove == 1) {
    g.HistIndex -= 1;
    g.BackWasMove = 0;
    return;
  }
  // The pen returns to where the last record began; the record is cleared.
  const int n = g.HistIndex - 1;
  const std::size_t last = HistorySlot(n);
  g.CurX = g.HistX[last];
  g.CurY = g.HistY[last];
  g.HistX[last] = 0;
  g.HistY[last] = 0;
  g.HistKey[last] = "0";
  g.HistCase[last] = "0";
  g.HistIndex = n;
  desktop_.SetCursorPos(g.CurX, g.CurY);
  if (n == 0) {
    g.BackWasMove = 0;
    return;
  }
  // A level toggle right before it goes too.
  if (IsModeToggleRecord(n - 1)) {
    const std::size_t k = HistorySlot(n - 1);
    g.HistKey[k] = "0";
    g.HistX[k] = 0;
    g.HistY[k] = 0;
    g.HistCase[k] = "0";
    g.HistIndex = n - 1;
  }
  // The level of the earliest removed record comes back.
  const int mode = g.HistMode[HistorySlot(g.HistIndex)];
  if (mode == 1) f.ExponentMode = 1;
  if (mode == 2) f.IndexMode = 1;
  if (g.HistIndex == 0) {
    g.BackWasMove = 0;
    return;
  }
  // A numerator, denominator or remembered-point move before it is dropped, uncleared.
  const std::string& before = g.HistKey[HistorySlot(g.HistIndex - 1)];
  if (TextEquals(before, 45) || TextEquals(before, 46) || TextEquals(before, 36)) {
    g.HistIndex -= 1;
  }
  g.BackWasMove = 0;
}

}  // namespace zembrin
