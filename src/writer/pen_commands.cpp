/*
 * Carries out the queue items that move the pen, draw the fraction bar, replay a stored item or
 * switch a writing mode. The pen lives in the shared CurX and CurY: a move changes these first,
 * then CursorToPen passes them to the desktop cursor, and Record, where called, follows last.
 * NotePen has to run before the coordinates change, since it saves them as the position before the
 * command. The fraction start in Form1 and the operator anchor in Globals let later commands place
 * the pen wherever it has got to meanwhile.
 */
#include "writer/pen_commands.h"

#include "engine/copy_position.h"
#include "engine/cursor_readers.h"
#include "engine/glyph_finisher.h"
#include "engine/glyph_starters.h"
#include "engine/history_steps.h"
#include "platform/desktop.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/limits_dialog.h"
#include "shared/palette_requests.h"
#include "shared/pressed_key_display.h"

namespace zembrin {

namespace {
constexpr std::uint32_t kLatinColour = Rgb(0, 0, 0);
constexpr std::uint32_t kCyrillicColour = Rgb(0, 0, 255);
}  // namespace

void PenCommands::NotePen() {
  Globals& g = g_;
  history_.FailWhenFull();
  g.History.SetPenBefore(g.CurX, g.CurY);
}

void PenCommands::CursorToPen() { desktop_.SetCursorPos(g_.CurX, g_.CurY); }

void PenCommands::Record() { history_.UvelichiMasivKordinati(); }

// NotePen comes before ReadPen, so the history gets the stored position while `place` works from
// the one just read.
void PenCommands::JumpPen(const std::function<void(Globals&)>& place) {
  NotePen();
  form1_.WriterBusy = 1;
  finisher_.DelayNextFinish(300);
  cursor_.ReadPen();
  place(g_);
  CursorToPen();
  Record();
  finisher_.Finish();
}

void PenCommands::NewLine() {
  const Form1& f = form1_;
  JumpPen([&f](Globals& g) {
    g.CurX = ToInt16(RoundHalfToEven(f.LineStartX));
    g.CurY = ToInt16(g.CurY + 51);
  });
  const Globals& g = g_;
  // Form3 follows the pen. Its position is in twips, so the pixels are scaled, while the 800 is
  // added unscaled.
  if (form3_.Visible()) {
    form3_.SetLeft(g.CurX * kTwipsPerPixel);
    form3_.SetTop(g.CurY * kTwipsPerPixel + 800);
  }
}

void PenCommands::RememberedPoint() {
  const Form1& f = form1_;
  JumpPen([&f](Globals& g) {
    g.CurX = ToInt16(RoundHalfToEven(f.MarkX));
    g.CurY = ToInt16(RoundHalfToEven(f.MarkY));
  });
}

void PenCommands::FractionBar() {
  Form1& f = form1_;
  Globals& g = g_;
  cursor_.ReadPen();
  // While a fraction is open its first start is kept, so another bar does not shift where
  // Numerator and Denominator go.
  if (f.FractionOpen == 0) {
    finisher_.OpenFraction();
    f.FractionX = g.CurX;
    f.FractionY = g.CurY;
  }
  f.OneStrokeBar = 1;
  starters_.LoadGlyph11(7);
  starters_.PusniTimerRavno();
}

void PenCommands::ExponentToggle() { Toggle(form1_.ExponentMode, form1_.IndexMode, -13); }

void PenCommands::IndexToggle() { Toggle(form1_.IndexMode, form1_.ExponentMode, 8); }

// With the pen at y 300, the exponent key (move -13) goes to 287. Pressed again, it starts from
// the last record's position and subtracts the move, so 287 becomes 300.
void PenCommands::Toggle(int& own, int& other, int move) {
  Globals& g = g_;
  NotePen();
  cursor_.ReadPen();
  if (other == 0 && own == 0) {
    own = 1;
    g.CurY = ToInt16(g.CurY + move);
    CursorToPen();
    Record();
  } else if (other == 0 && own == 1) {
    // Pressed again: the toggle is taken back with its record.
    own = 0;
    // `last` is a reference, so both coordinates are copied out before the record is dropped.
    const HistoryRecord& last = g.History.Record(g.History.HistIndex() - 1);
    g.CurX = last.x;
    g.CurY = last.y;
    g.History.DropLastKeepingKey();
    g.CurY = ToInt16(g.CurY - move);
    CursorToPen();
  } else {
    // From the other position: both cleared, the pen moved by this position's own distance.
    own = 0;
    other = 0;
    g.CurY = ToInt16(g.CurY + move);
    CursorToPen();
    Record();
  }
}

void PenCommands::Numerator() {
  NotePen();
  PenFromFractionBar(10, -16);
}

void PenCommands::Denominator() {
  const SymbolHistory& history = g_.History;
  NotePen();
  bool after_root = false;
  // Looks for key 1006 in the last three records; the index test covers a shorter history.
  for (int back = 1; back <= 3; ++back) {
    const int i = history.HistIndex() - back;
    if (i >= 0 && TextEquals(history.Record(i).key, 1006)) after_root = true;
  }
  if (after_root) {
    PenFromFractionBar(2, 30);
  } else {
    PenFromFractionBar(10, 24);
  }
}

// For a bar begun at (400, 300) the numerator starts at (410, 284), the denominator at (410, 324),
// or at (402, 330) after key 1006.
void PenCommands::PenFromFractionBar(int dx, int dy) {
  Globals& g = g_;
  g.CurX = ToInt16(RoundHalfToEven(form1_.FractionX + dx));
  g.CurY = ToInt16(RoundHalfToEven(form1_.FractionY + dy));
  CursorToPen();
  Record();
}

void PenCommands::Space() {
  Globals& g = g_;
  NotePen();
  cursor_.ReadPen();
  g.CurX = ToInt16(g.CurX + 20);
  CursorToPen();
  Record();
}

void PenCommands::ReplayStep() {
  Form1& f = form1_;
  Globals& g = g_;
  g.StoredStepping = 1;
  const std::size_t entry = HistorySlot(f.StoredIndex);
  // An entry without a case flag is tagged with case 0, so that the tag still names its entry.
  const std::string& case_flag = g.StoredCase[entry];
  // The key, case and tag must use the same index, so StoredIndex advances only afterwards.
  f.Queue.AppendReplayed(g.StoredKey[entry], case_flag,
                         MakeRecordRef(f.StoredIndex, case_flag.empty() ? "0" : case_flag));
  f.StoredIndex += 1;
}

void PenCommands::LimitPosition(int code) {
  Globals& g = g_;
  // The lower limit starts on its own level, whatever the upper limit's last character left.
  if (code == 1055 || code == 1061) LeaveSmallSize();
  // Measured from the anchor, not the current pen: with AnchorY 200 and an integral, the upper
  // limit sits at 171 and the lower at 242.
  double x = g.AnchorX;
  double y = g.AnchorY;
  switch (code) {
    case 1054:  // integral, upper limit
      x += 9 + g.UpperLimitShiftX;
      y -= 29;
      break;
    case 1055:  // integral, lower limit
      x += 5 + g.LowerLimitShiftX;
      y += 42;
      break;
    case 1060:  // sum, upper limit
      x += 9 + g.UpperLimitShiftX;
      y -= 18;
      break;
    case 1061:  // sum, lower limit
      x += 5 + g.LowerLimitShiftX;
      y += 32;
      break;
    default:
      return;
  }
  g.CurX = ToInt16(RoundHalfToEven(x));
  g.CurY = ToInt16(RoundHalfToEven(y));
  CursorToPen();
}

void PenCommands::LeaveSmallSize() {
  form1_.ExponentMode = 0;
  form1_.IndexMode = 0;
}

void PenCommands::EndOfBigOperator(int code) {
  Globals& g = g_;
  // The glyph after the limits is written on the line, in normal size.
  LeaveSmallSize();
  g.CurX = ToInt16(g.AnchorX + 20);
  g.CurY = ToInt16(g.AnchorY);
  CursorToPen();
  g.BigOperatorKind = code == 1056 ? 1 : 2;
  f8_.AssignF8();
  g.BigOperatorStage = 2;
}

void PenCommands::OpenLimitsDialog(int code) {
  // The cast gives both branches one type, as Form4 and Form5 share only the base.
  LimitsDialog& dialog = code == 1057 ? static_cast<LimitsDialog&>(form4_) : form5_;
  dialog.OpenAtPen();
}

void PenCommands::AlphabetSwitch(int code) {
  Form1& f = form1_;
  const bool latin = code == LatinModeCode;
  f.SetBackColor(latin ? kLatinColour : kCyrillicColour);
  f.Frame2.BackColor = latin ? kLatinColour : kCyrillicColour;
  f.Command60.Visible = !latin;
  f.Command61.Visible = latin;
  f.AlphabetMode = latin ? 1 : 0;
  Record();
}

// The percent sign passes 0 for 1024 and 1 for 1025, which keeps its halves in order.
void PenCommands::QueueBehindCurrent(const std::string& code, int behind) {
  form1_.Queue.InsertBehindCurrent(code, "0", behind);
}

}  // namespace zembrin
