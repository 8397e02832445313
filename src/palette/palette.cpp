#include "palette/palette.h"

#include "app/program.h"
#include "palette/key_tables.h"
#include "palette/palette_pictures.h"

namespace zembrin {

namespace {

struct Slot {
  Label* label;
  PictureBox* image;
};

Slot SlotOf(PaletteControls& c, const std::string& name) {
  if (name == "F8") return {&c.Label7, &c.Image4};
  if (name == "F9") return {&c.Label8, &c.Image6};
  if (name == "F10") return {&c.Label9, &c.Image7};
  return {nullptr, nullptr};
}

}  // namespace

Palette::Palette(Program& program) : p_(program) {
  PaletteControls& c = p_.form1.Palette;
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    const PaletteEntry& e = kPaletteEntries[i];
    c.buttons[i].picture = PalettePicture(p_.library, e.code, e.width, e.height);
    if (e.code == 1057) {
      c.buttons[i].OnClick = [this] { Command58_Click(); };
    } else if (e.code == 1058) {
      c.buttons[i].OnClick = [this] { Command59_Click(); };
    } else {
      c.buttons[i].OnClick = [this, i] { SymbolClick(i); };
    }
  }
  c.Command32.OnClick = [this] { Command32_Click(); };
  c.Command33.OnClick = [this] { Command33_Click(); };
  c.Command34.OnClick = [this] { Command34_Click(); };
  c.Command38.OnClick = [this] { Command38_Click(); };
  c.Command62.OnClick = [this] { Command62_Click(); };
  p_.form3.Attach(p_);
  p_.form6.Attach(p_);
}

void Palette::ShowMessage(const std::string& text) { p_.dialogs.MessageBox(text, "Zembrin"); }

void Palette::SymbolClick(std::size_t index) {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  const PaletteEntry& e = kPaletteEntries[index];
  g.PaletteCode = e.code;
  // The pi button takes its picture before it moves the cursor; the order shows nowhere else.
  if (e.code == 1013) f.Picture2.picture = f.Palette.buttons[index].picture;
  p_.desktop.SetCursorPos(g.CurX, g.CurY);
  f.Timer6.SetEnabled(true);
  f.Picture2.picture = f.Palette.buttons[index].picture;
}

void Palette::OpenLimits(bool integral) {
  Globals& g = p_.g;
  p_.form1.WriterBusy = 1;
  g.BigOperatorStage = 1;
  g.AnchorX = g.CurX;
  g.AnchorY = g.CurY;
  if (integral) {
    p_.form4.ShowForSubmit();
  } else {
    p_.form5.ShowForSubmit();
  }
}

void Palette::Command58_Click() { OpenLimits(true); }
void Palette::Command59_Click() { OpenLimits(false); }

void Palette::SmeniKartinka(const std::string& koibuton) {
  const std::optional<double> code = DecimalValue(koibuton);
  if (!code) return;
  PaletteControls& c = p_.form1.Palette;
  for (std::size_t i = 0; i < kPaletteEntries.size(); ++i) {
    if (kPaletteEntries[i].code == *code) p_.form1.Picture2.picture = c.buttons[i].picture;
  }
}

void Palette::ZapisNaznachen(const std::string& koe, const std::string& kol,
                             const std::string& koiB) {
  const Slot slot = SlotOf(p_.form1.Palette, koiB);
  if (slot.label == nullptr) return;
  const std::optional<std::string> name = FKeyName(koe, kol);
  if (!name) {
    slot.image->picture = p_.form1.Picture2.picture;
    slot.image->visible = true;
    slot.label->Visible = false;
  } else {
    slot.image->picture = Picture();
    slot.image->visible = false;
    if (!name->empty()) slot.label->Caption = *name;
    slot.label->Visible = !name->empty();
  }
  p_.form1.Changed();
}

void Palette::ShowBigOperatorPicture(const std::string& code, const char* slot) {
  PaletteControls& c = p_.form1.Palette;
  const Slot s = SlotOf(c, slot);
  if (code == "1057") s.image->picture = c.ByCode(1057)->picture;
  if (code == "1058") s.image->picture = c.ByCode(1058)->picture;
  p_.form1.Changed();
}

void Palette::Timer17_Timer() {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  f.Timer17.SetEnabled(false);
  if (g.BigOperatorKind == 1 || g.BigOperatorKind == 2) {
    f.F8Key = g.BigOperatorKind == 1 ? "1057" : "1058";
    f.F8Case = "0";
    ZapisNaznachen(f.F8Key, f.F8Case, "F8");
    ShowBigOperatorPicture(f.F8Key, "F8");
    g.BigOperatorKind = 0;
    return;
  }
  std::string code = f.List1.Current();
  std::string case_flag = f.List2.Current();
  // F8 keeps what it holds for no current item and for an F-key press, which writes nothing
  // by itself; the end of a big operator puts the whole operator on F8.
  if (code.empty()) return;
  if (TextEquals(code, 119) || TextEquals(code, 120) || TextEquals(code, 121)) return;
  if (TextEquals(code, 1056)) code = "1057", case_flag = "0";
  if (TextEquals(code, 1062)) code = "1058", case_flag = "0";
  f.F8Key = code;
  f.F8Case = case_flag;
  ZapisNaznachen(f.F8Key, f.F8Case, "F8");
  ShowBigOperatorPicture(f.F8Key, "F8");
}

void Palette::Command32_Click() {
  p_.board_return.ReturnToBoard();
  ShowMessage(" In F8, only the last used symbol, click on ->F9 or ->F10");
}

void Palette::AssignFromQueue(std::string& key, std::string& case_flag, const char* slot) {
  Form1& f = p_.form1;
  Globals& g = p_.g;
  p_.board_return.ReturnToBoard();
  const std::string code = f.List1.Current();
  if (f.List1.ListCount() == 0 || code.empty()) {
    ShowMessage("Click on a symbol or key on the keyboard and then this button.");
    return;
  }
  key = code;
  case_flag = f.List2.Current();
  // The end of a big operator stands for the whole operator with its limits.
  if (TextEquals(key, 1056)) key = "1057", case_flag = "0";
  if (TextEquals(key, 1062)) key = "1058", case_flag = "0";
  ZapisNaznachen(key, case_flag, slot);
  ShowBigOperatorPicture(key, slot);
  p_.desktop.SetCursorPos(g.CurX, g.CurY);
  if (g.TargetWindow != 0) {
    p_.desktop.ActivateWindow(g.TargetWindow);
    p_.desktop.RaiseWindow(g.TargetWindow);
  }
}

void Palette::Command33_Click() { AssignFromQueue(p_.form1.F9Key, p_.form1.F9Case, "F9"); }
void Palette::Command34_Click() { AssignFromQueue(p_.form1.F10Key, p_.form1.F10Case, "F10"); }

void Palette::Command38_Click() {
  p_.form1.PressedDisplayOn = 1;
  p_.form3.Show();
}

void Palette::Command62_Click() {
  Globals& g = p_.g;
  g.AnchorX = g.CurX;
  g.AnchorY = g.CurY;
  p_.form6.Show();
  p_.board_return.ReturnToBoard();
}

}  // namespace zembrin
