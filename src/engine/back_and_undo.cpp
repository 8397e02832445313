#include "engine/back_and_undo.h"

#include "engine/glyph_finisher.h"
#include "engine/history_steps.h"
#include "engine/key_scanner.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/keyboard_primitives.h"

namespace zembrin {

void BackAndUndo::Nazad() { Back(false); }
void BackAndUndo::Nazad1008() { Back(true); }

BackAndUndo::Kind BackAndUndo::KindOf(int record) const {
  const std::string& key = g_.History.Record(record).key;
  for (int code : {13, 32, 36, 45, 46}) {
    if (TextEquals(key, code)) return Kind::CursorOnly;
  }
  // Level toggles, alphabet switches and glyphs that never reached the board leave nothing on it.
  if (!g_.History.Record(record).drawn) return Kind::DrewNothing;
  if (history_.IsModeToggleRecord(record)) return Kind::DrewNothing;
  if (TextEquals(key, LatinModeCode) || TextEquals(key, CyrillicModeCode)) return Kind::DrewNothing;
  return Kind::DrewStrokes;
}

int BackAndUndo::LastRecordThatDrew() const {
  for (int r = g_.History.HistIndex() - 1; r >= 0; --r) {
    if (KindOf(r) == Kind::DrewStrokes) return r;
  }
  return -1;
}

int BackAndUndo::RecordTakenBack(bool after_users_undo) const {
  const int last = g_.History.HistIndex() - 1;
  if (!after_users_undo) return last;
  const int drew = LastRecordThatDrew();
  return drew >= 0 ? drew : last;
}

bool BackAndUndo::SendsCtrlZ(bool after_users_undo) const {
  const int r = RecordTakenBack(after_users_undo);
  if (r < 0 || KindOf(r) != Kind::DrewStrokes) return false;
  return !after_users_undo || g_.History.Record(r).two_strokes == 1;
}

void BackAndUndo::SendCtrlZ() {
  keyboard_.SendKeyDown(vk::kLControl);
  keyboard_.SendKeyDown(vk::kZ);
  keyboard_.SendKeyUp(vk::kZ);
  keyboard_.SendKeyUp(vk::kLControl);
}

void BackAndUndo::Back(bool after_users_undo) {
  const int taken = RecordTakenBack(after_users_undo);
  // The records after it drew nothing: they go first, each as Back takes it, sending nothing.
  // Each leaves the level it brought back, as the finisher would; only the last one's counts.
  for (int left = g_.History.HistIndex(); left - 1 > taken;) {
    TakeBackLast(after_users_undo);
    form1_.ExponentMode = 0;
    form1_.IndexMode = 0;
    if (g_.History.HistIndex() >= left) return;  // nothing came off: no endless loop
    left = g_.History.HistIndex();
  }
  TakeBackLast(after_users_undo);
  finisher_.Finish();
}

void BackAndUndo::TakeBackLast(bool after_users_undo) {
  Globals& g = g_;
  const int r = g.History.HistIndex() - 1;
  const Kind kind = KindOf(r);  // an empty history fails here, before anything is done
  const HistoryRecord& last = g.History.Record(r);
  if (kind == Kind::CursorOnly) {
    g.CurX = ToInt16(last.prev_x);
    g.CurY = ToInt16(last.prev_y);
    desktop_.SetCursorPos(g.CurX, g.CurY);
    g.BackWasMove = 1;
  } else if (kind == Kind::DrewStrokes) {
    const bool two = last.two_strokes == 1;
    if (!after_users_undo) {
      if (two) SendCtrlZ();
      SendCtrlZ();
    } else if (two) {
      // The board has taken one stroke away by itself; the second needs our own Ctrl+Z. Its keys
      // never show in the key state, so there is no Z of ours for the release queuer to hold
      // back: holding back the user's next Z instead would read it late, after Ctrl is let go.
      scanner_.Run(false);
      SendCtrlZ();
      scanner_.PauseFor(1500);
    }
  }
  history_.NamaliMasivKordinati();
}

}  // namespace zembrin
