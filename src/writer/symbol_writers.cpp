#include "writer/symbol_writers.h"

#include "engine/back_and_undo.h"
#include "engine/copy_and_replay.h"
#include "engine/glyph_starters.h"
#include "engine/key_scanner.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/keyboard_primitives.h"
#include "shared/limits_dialog.h"

namespace zembrin {

SymbolWriters::SymbolWriters(Desktop& desktop, Globals& g, Form1& form1, Form3& form3, Form4& form4,
                             Form5& form5, KeyboardPrimitives& keyboard, CursorReaders& cursor,
                             HistorySteps& history, GlyphStarters& starters, BackAndUndo& back,
                             KeyScanner& scanner, CopyAndReplay& replay, GlyphFinisher& finisher,
                             F8AutoAssignment& f8)
    : commands(desktop, g, form1, form3, form4, form5, cursor, history, starters, finisher, f8),
      desktop_(desktop),
      g_(g),
      form1_(form1),
      form4_(form4),
      form5_(form5),
      keyboard_(keyboard),
      starters_(starters),
      back_(back),
      scanner_(scanner),
      replay_(replay) {}

void SymbolWriters::WriteSymbolLatin() { Write(true); }
void SymbolWriters::WriteSymbolCyrillic() { Write(false); }

bool SymbolWriters::Key(int code) const { return TextEquals(form1_.CurKey, code); }
bool SymbolWriters::CaseIs(int flag) const { return TextEquals(form1_.CurCase, flag); }
bool SymbolWriters::Small() const { return form1_.ExponentMode == 1 || form1_.IndexMode == 1; }
bool SymbolWriters::CtrlUp() const { return !keyboard_.IsCtrlDown(); }

void SymbolWriters::Write(bool latin) {
  Form1& f = form1_;
  Globals& g = g_;
  f.HistCaseOverride.reset();
  f.CurKey = f.Queue.List1().Current();
  // A lowered item is written 7 pixels lower, and so is everything after it.
  if (!f.CurKey.empty() && f.CurKey[0] == LoweredPrefix) {
    f.CurKey.erase(0, 1);
    g.CurY = ToInt16(g.CurY + 7);
    desktop_.SetCursorPos(g.CurX, g.CurY);
  }
  // A Z right after a Ctrl item is the Z of a Ctrl+Z, not a letter. A Z after Back or undo is
  // the user's: the program's own Ctrl+Z never reaches the queue.
  if (ZOfCtrlZ(f.CurKey, f.PrevKey)) return;
  const std::string queued_case = f.Queue.List2().Current();
  f.CurCase = queued_case.empty() ? "" : queued_case.substr(queued_case.size() - 1);
  // F8, F9 and F10 write what they hold; the record keeps the case the glyph is drawn with.
  if (FKeyAssignment(f.CurKey, f.CurCase)) f.HistCaseOverride = f.CurCase;
  if (!LeadingCommands(latin)) return;
  GlyphRows(SharedGlyphRows());
  GlyphRows(latin ? LatinGlyphRows() : CyrillicGlyphRows());
  TrailingCommands();
}

bool SymbolWriters::LeadingCommands(bool latin) {
  Form1& f = form1_;
  if (Key(vk::kBack) || Key(UserUndoCode)) {
    scanner_.Restart();
    if (Key(vk::kBack)) {
      back_.Nazad();
    } else {
      back_.Nazad1008();
    }
    return false;
  }
  if (Key(vk::kF4)) {
    replay_.StartCopy();
    return false;
  }
  if (Key(vk::kReturn)) commands.NewLine();
  if (Key(vk::kHome)) commands.RememberedPoint();
  if (Key(vk::kEnd)) commands.FractionBar();
  if (Key(vk::k6) && CaseIs(1)) {
    f.CurKey = "27";
    f.CurCase = "0";
  }
  if (Key(vk::k4) && CaseIs(1)) f.CurKey = "1023";
  if (Key(vk::k5) && CaseIs(1)) {
    // The two halves of the percent sign follow right behind.
    commands.QueueBehindCurrent("1024", 0);
    commands.QueueBehindCurrent("1025", 1);
    return false;
  }
  if (Key(vk::kEscape)) {
    commands.ExponentToggle();
    return false;
  }
  if ((latin ? Key(vk::kGrave) : Key(vk::kPause)) && CaseIs(0)) {
    commands.IndexToggle();
    return false;
  }
  return true;
}

bool SymbolWriters::ZOfCtrlZ(const std::string& key, const std::string& prev_key) {
  return TextEquals(key, vk::kZ) && TextEquals(prev_key, vk::kControl);
}

bool SymbolWriters::RowApplies(const GlyphRow& row) const {
  return RowAppliesTo(row, form1_.CurKey, form1_.CurCase);
}

bool SymbolWriters::RowAppliesTo(const GlyphRow& row, const std::string& key,
                                 const std::string& case_flag) const {
  if (!TextEquals(key, row.code)) return false;
  if (row.case_rule == CaseRule::Zero && !TextEquals(case_flag, 0)) return false;
  if (row.case_rule == CaseRule::One && !TextEquals(case_flag, 1)) return false;
  const Form1& f = form1_;
  switch (row.size) {
    case SizeRule::Normal:
      if (Small()) return false;
      break;
    case SizeRule::Small:
      if (!Small()) return false;
      break;
    case SizeRule::Exponent:
      if (f.ExponentMode != 1) return false;
      break;
    case SizeRule::Index:
      if (f.IndexMode != 1) return false;
      break;
  }
  return row.ctrl == CtrlRule::Any || CtrlUp();
}

void SymbolWriters::GlyphRows(std::span<const GlyphRow> rows) {
  for (const GlyphRow& row : rows) {
    if (RowApplies(row)) DrawRow(row);
  }
}

void SymbolWriters::DrawRow(const GlyphRow& row) {
  Form1& f = form1_;
  if (row.extra == RowExtra::RootNormal) f.RootPending = 1;
  if (row.extra == RowExtra::RootSmall) f.RootPending = 2;
  // Ten-step tables of 21 elements (the normal n, N, u and v) go through the 21-element loader.
  starters_.DrawGlyph(row.table, row.mode);
  if (row.extra == RowExtra::FollowWith111) commands.QueueBehindCurrent("111");
  if (row.extra == RowExtra::FollowWith1052) commands.QueueBehindCurrent("1052");
  if (row.extra == RowExtra::FollowWith1053) commands.QueueBehindCurrent("1053");
}

bool SymbolWriters::FKeyAssignment(std::string& key, std::string& case_flag) const {
  const Form1& f = form1_;
  const struct {
    int code;
    const std::string& key;
    const std::string& case_flag;
  } fkeys[] = {
      {vk::kF8, f.F8Key, f.F8Case}, {vk::kF9, f.F9Key, f.F9Case}, {vk::kF10, f.F10Key, f.F10Case}};
  // Each test sees the one before.
  bool assigned = false;
  for (const auto& fkey : fkeys) {
    if (TextEquals(key, fkey.code) && !fkey.key.empty()) {
      key = fkey.key;
      case_flag = fkey.case_flag;
      assigned = true;
    }
  }
  return assigned;
}

bool SymbolWriters::SendsKeys(bool latin, const std::string& code, const std::string& queued_case,
                              const std::string& prev_key) const {
  (void)latin;
  // A lowered item is the same item, written lower.
  std::string key = code;
  if (!key.empty() && key[0] == LoweredPrefix) key.erase(0, 1);
  if (ZOfCtrlZ(key, prev_key)) return false;
  std::string case_flag = queued_case.empty() ? "" : queued_case.substr(queued_case.size() - 1);
  FKeyAssignment(key, case_flag);
  if (TextEquals(key, vk::kBack)) return back_.SendsCtrlZ(false);
  if (TextEquals(key, UserUndoCode)) return back_.SendsCtrlZ(true);
  return false;
}

bool SymbolWriters::SendsNothing(bool latin, const std::string& code,
                                 const std::string& queued_case,
                                 const std::string& prev_key) const {
  // The steps of Write, each asked whether it moves the cursor, presses or sends a key.
  if (!code.empty() && code[0] == LoweredPrefix) return false;  // the pen moves down first
  if (ZOfCtrlZ(code, prev_key)) return true;
  std::string key = code;
  std::string case_flag = queued_case.empty() ? "" : queued_case.substr(queued_case.size() - 1);
  FKeyAssignment(key, case_flag);
  const auto is = [&key](int c) { return TextEquals(key, c); };
  const auto case_is = [&case_flag](int c) { return TextEquals(case_flag, c); };
  // Back and undo move the cursor back to the last record, unless there is none: then they fail
  // before they do anything. F4 only starts the selection copier.
  if (is(vk::kBack) || is(UserUndoCode)) return g_.History.HistIndex() <= 0;
  if (is(vk::kF4)) return true;
  // New line, the remembered point and the fraction bar move the pen; a shifted 6 is the
  // exponent toggle, which moves it too.
  if (is(vk::kReturn) || is(vk::kHome) || is(vk::kEnd) || (is(vk::k6) && case_is(1))) return false;
  if (is(vk::k4) && case_is(1)) key = "1023";
  // The percent sign queues its two halves, which are items of their own.
  if (is(vk::k5) && case_is(1)) return true;
  if (is(vk::kEscape) || ((latin ? is(vk::kGrave) : is(vk::kPause)) && case_is(0))) return false;
  for (std::span<const GlyphRow> rows :
       {SharedGlyphRows(), latin ? LatinGlyphRows() : CyrillicGlyphRows()}) {
    for (const GlyphRow& row : rows) {
      if (RowAppliesTo(row, key, case_flag)) return false;
    }
  }
  if ((is(vk::kInsert) || is(vk::kDelete)) && !Small() && CtrlUp()) return false;
  if (is(vk::kSpace) && (case_is(0) || Small()) && CtrlUp() && !form4_.Visible() &&
      !form5_.Visible()) {
    return false;
  }
  for (int pen_move : {1054, 1055, 1060, 1061, 1056, 1062}) {
    if (is(pen_move)) return false;
  }
  // What is left changes the program's own state only: F2 queues the next stored item, 1057 and
  // 1058 open a limits dialog, 5000 and 6000 switch the alphabet, and any other item is no
  // symbol at all.
  return true;
}

void SymbolWriters::TrailingCommands() {
  if ((Key(vk::kInsert) || Key(vk::kDelete)) && !Small() && CtrlUp()) {
    if (Key(vk::kInsert)) {
      commands.Numerator();
    } else {
      commands.Denominator();
    }
  }
  if (Key(vk::kSpace) && (CaseIs(0) || Small()) && CtrlUp() && !form4_.Visible() &&
      !form5_.Visible()) {
    commands.Space();
    return;
  }
  if (Key(vk::kF2)) commands.ReplayStep();
  for (int code : {1054, 1055, 1060, 1061}) {
    if (Key(code)) commands.LimitPosition(code);
  }
  for (int code : {1056, 1062}) {
    if (Key(code)) commands.EndOfBigOperator(code);
  }
  for (int code : {1057, 1058}) {
    if (Key(code)) commands.OpenLimitsDialog(code);
  }
  for (int code : {LatinModeCode, CyrillicModeCode}) {
    if (Key(code)) commands.AlphabetSwitch(code);
  }
}

}  // namespace zembrin
