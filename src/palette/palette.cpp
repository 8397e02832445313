/*
 * Connects the palette's buttons to the pen, the queue and the side windows. A symbol click sends
 * the cursor to the pen, leaves the code with the confirmer and puts the button's picture in
 * Picture2. The F-key row is filled from the queue's current item, F8 through Timer17 and F9 or
 * F10 by a click. These assignments go through ZapisNaznachen, which can draw on Picture2, so that
 * picture has to be up to date by then.
 */
#include "palette/palette.h"

#include "engine/return_to_board.h"
#include "glyphs/glyph_library.h"
#include "palette/stopwatch.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/key_tables.h"
#include "shared/limits_dialog.h"
#include "shared/palette_pictures.h"
#include "shared/pressed_key_display.h"

namespace zembrin {

namespace {

struct Slot {
  Label* label;
  PictureBox* image;
};

// An unknown name gives two null pointers, which ZapisNaznachen takes as nothing to do.
Slot SlotOf(PaletteControls& c, const std::string& name) {
  if (name == "F8") return {&c.Label7, &c.Image4};
  if (name == "F9") return {&c.Label8, &c.Image6};
  if (name == "F10") return {&c.Label9, &c.Image7};
  return {nullptr, nullptr};
}

}  // namespace

Palette::Palette(Desktop& desktop, Dialogs& dialogs, const GlyphLibrary& library, Globals& g,
                 Form1& form1, Form3& form3, Form4& form4, Form5& form5, Form6& form6,
                 ReturnToBoardSteps& board_return, CodeConfirmer& confirmer)
    : desktop_(desktop),
      dialogs_(dialogs),
      library_(library),
      g_(g),
      form1_(form1),
      form3_(form3),
      form4_(form4),
      form5_(form5),
      form6_(form6),
      board_return_(board_return),
      confirmer_(confirmer) {
  PaletteControls& c = form1_.Palette;
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    const PaletteEntry& e = kPaletteEntries[i];
    c.buttons[i].picture = PalettePicture(library_, e.code, e.width, e.height);
    // These two open a limits dialog at the pen and give the confirmer no code.
    if (e.code == 1057) {
      c.buttons[i].OnClick = [this] { Command58_Click(); };
    } else if (e.code == 1058) {
      c.buttons[i].OnClick = [this] { Command59_Click(); };
    } else {
      // The index is captured by value because the click comes after the loop has ended; it picks
      // both the table entry and the button.
      c.buttons[i].OnClick = [this, i] { SymbolClick(i); };
    }
  }
  c.Command32.OnClick = [this] { Command32_Click(); };
  c.Command33.OnClick = [this] { Command33_Click(); };
  c.Command34.OnClick = [this] { Command34_Click(); };
  c.Command38.OnClick = [this] { Command38_Click(); };
  c.Command62.OnClick = [this] { Command62_Click(); };
}

void Palette::ShowMessage(const std::string& text) { dialogs_.MessageBox(text, "Zembrin"); }

void Palette::SymbolClick(std::size_t index) {
  Form1& f = form1_;
  Globals& g = g_;
  const PaletteEntry& e = kPaletteEntries[index];
  g.PaletteCode = e.code;
  // The pi button takes its picture before it moves the cursor; the order shows nowhere else.
  if (e.code == 1013) f.Picture2.picture = f.Palette.buttons[index].picture;
  desktop_.SetCursorPos(g.CurX, g.CurY);
  confirmer_.Confirm(e.code);
  f.Picture2.picture = f.Palette.buttons[index].picture;
}

void Palette::Command58_Click() { form4_.OpenAtPen(); }
void Palette::Command59_Click() { form5_.OpenAtPen(); }

void Palette::SmeniKartinka(const std::string& koibuton) {
  // Text that is no number leaves Picture2 alone. Codes are compared as numbers, not as text.
  const std::optional<double> code = DecimalValue(koibuton);
  if (!code) return;
  PaletteControls& c = form1_.Palette;
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    if (kPaletteEntries[i].code == *code) form1_.Picture2.picture = c.buttons[i].picture;
  }
}

// FKeyName decides among three looks: no value shows Picture2's picture and hides the label; a
// text goes into the label and clears the picture; an empty text hides both and leaves the old
// caption in place, unseen.
void Palette::ZapisNaznachen(const std::string& koe, const std::string& kol,
                             const std::string& koiB) {
  const Slot slot = SlotOf(form1_.Palette, koiB);
  if (slot.label == nullptr) return;
  const std::optional<std::string> name = FKeyName(koe, kol);
  if (!name) {
    slot.image->picture = form1_.Picture2.picture;
    slot.image->visible = true;
    slot.label->Visible = false;
  } else {
    slot.image->picture = Picture();
    slot.image->visible = false;
    if (!name->empty()) slot.label->Caption = *name;
    slot.label->Visible = !name->empty();
  }
  form1_.Changed();
}

// Has to run after ZapisNaznachen, which may have put Picture2's current picture in the slot; this
// replaces it with the limits button's own. The slot must be a name that SlotOf knows.
void Palette::ShowBigOperatorPicture(const std::string& code, const char* slot) {
  PaletteControls& c = form1_.Palette;
  const Slot s = SlotOf(c, slot);
  if (code == "1057") s.image->picture = c.ByCode(1057)->picture;
  if (code == "1058") s.image->picture = c.ByCode(1058)->picture;
  form1_.Changed();
}

void Palette::AssignF8() { form1_.Timer17.SetEnabled(true); }

void Palette::Timer17_Timer() {
  Form1& f = form1_;
  Globals& g = g_;
  // Switched off at once, so that one request leads to one assignment.
  f.Timer17.SetEnabled(false);
  // A pending big operator goes before the queue: kind 1 gives F8 the code 1057, kind 2 gives
  // 1058. Clearing the kind lets the next tick read the queue again.
  if (g.BigOperatorKind == 1 || g.BigOperatorKind == 2) {
    f.F8Key = g.BigOperatorKind == 1 ? "1057" : "1058";
    f.F8Case = "0";
    ZapisNaznachen(f.F8Key, f.F8Case, "F8");
    ShowBigOperatorPicture(f.F8Key, "F8");
    g.BigOperatorKind = 0;
    return;
  }
  const std::string code = f.Queue.List1().Current();
  const std::string case_flag = f.Queue.List2().Current();
  // F8 keeps what it holds for no current item and for an F-key press, which writes nothing
  // by itself.
  if (code.empty()) return;
  if (TextEquals(code, 119) || TextEquals(code, 120) || TextEquals(code, 121)) return;
  f.F8Key = code;
  f.F8Case = case_flag;
  ZapisNaznachen(f.F8Key, f.F8Case, "F8");
}

void Palette::Command32_Click() {
  board_return_.ReturnToBoard();
  ShowMessage(" In F8, only the last used symbol, click on ->F9 or ->F10");
}

// The key and case flag are references to the stored assignment, so they are written only once the
// queue is known to have a current item; otherwise the old assignment stays and a message is
// shown.
void Palette::AssignFromQueue(std::string& key, std::string& case_flag, const char* slot) {
  Form1& f = form1_;
  Globals& g = g_;
  board_return_.ReturnToBoard();
  const std::string code = f.Queue.List1().Current();
  if (f.Queue.List1().ListCount() == 0 || code.empty()) {
    ShowMessage("Click on a symbol or key on the keyboard and then this button.");
    return;
  }
  key = code;
  case_flag = f.Queue.List2().Current();
  // The end of an integral stands for the whole integral with its limits; the sum's end stays.
  if (TextEquals(key, 1056)) key = "1057", case_flag = "0";
  ZapisNaznachen(key, case_flag, slot);
  desktop_.SetCursorPos(g.CurX, g.CurY);
  if (g.TargetWindow != 0) {
    desktop_.ActivateWindow(g.TargetWindow);
    desktop_.RaiseWindow(g.TargetWindow);
  }
}

void Palette::Command33_Click() { AssignFromQueue(form1_.F9Key, form1_.F9Case, "F9"); }
void Palette::Command34_Click() { AssignFromQueue(form1_.F10Key, form1_.F10Case, "F10"); }

void Palette::Command38_Click() {
  form1_.PressedDisplayOn = 1;
  form3_.Show();
}

void Palette::Command62_Click() {
  Globals& g = g_;
  // The anchor is set before the window opens, because the stopwatch puts the pen back there when
  // its button is clicked or when it closes.
  g.AnchorX = g.CurX;
  g.AnchorY = g.CurY;
  form6_.Show();
  board_return_.ReturnToBoard();
}

}  // namespace zembrin
