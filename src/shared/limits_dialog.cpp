/*
 * Takes two limits as text, turns them into rows of item code and case flag, and later feeds these
 * rows to the main queue. OpenAtPen holds the writer and fixes the anchor; submitting fills List1
 * and List2, hides the form and asks the confirmer for the big sign; Granici then appends the
 * rows. The lists have to keep their contents from the submit until Granici, so nothing may reset
 * the form in between. Both dialogs run the same steps and differ in the values their constructors
 * set.
 */
#include "shared/limits_dialog.h"

#include "platform/toolkit/characters.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/key_tables.h"
#include "shared/palette_pictures.h"
#include "shared/palette_requests.h"

namespace zembrin {

namespace {

// Every "pi" becomes "@", left to right, case matters.
std::string ReplacePi(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "pi") == 0) {
      out += '@';
      i += 2;
    } else {
      out += text[i];
      i += 1;
    }
  }
  return out;
}

// Codes 48 to 57 are the keys 0 to 9. The case flag plays no part, so a shifted character on such
// a key passes as well.
bool IsDigitKey(const std::string& item_code) {
  const std::optional<double> v = DecimalValue(item_code);
  return v && *v >= 48 && *v <= 57;
}

}  // namespace

LimitsDialog::LimitsDialog(std::string name, Desktop& desktop, const GlyphLibrary& library,
                           Globals& g, Form1& form1, CodeConfirmer& confirmer)
    : Form(std::move(name)),
      desktop_(desktop),
      library_(library),
      g_(g),
      form1_(form1),
      confirmer_(confirmer) {
  CentredAcross = CentredDown = true;
  Design();
  AddControl(Text1, "Text1");
  AddControl(Image1, "Image1");
  AddControl(Command1, "Command1");
  AddControl(Text2, "Text2");
  AddControl(Label1, "Label1");
}

Form4::Form4(Desktop& desktop, const GlyphLibrary& library, Globals& g, Form1& form1,
             CodeConfirmer& confirmer)
    : LimitsDialog("Form4", desktop, library, g, form1, confirmer) {
  Caption = "Definite integral";
  Border = BorderStyle::FixedSingle;
  MinButton = MaxButton = false;
  SetDesignBounds(0, 0, 2445, 2295);
  Image1.Width = 420;
  Image1.Height = 555;
}

Form5::Form5(Desktop& desktop, const GlyphLibrary& library, Globals& g, Form1& form1,
             CodeConfirmer& confirmer)
    : LimitsDialog("Form5", desktop, library, g, form1, confirmer) {
  Caption = "Sum";
  SetDesignBounds(0, 0, 2310, 2190);
  kind_ = 2;
  sign_code_ = 1032;
  // The sum's markers are thus 1060 for the upper limit, 1061 for the lower and 1062 for the end;
  // the integral's are 1054, 1055 and 1056.
  first_marker_ = 1060;
  lowering_ = false;
  Image1.Width = 495;
  Image1.Height = 585;
}

void LimitsDialog::Design() {
  SetBackColor(Rgb(255, 255, 255));
  Text1 = TextBox();
  Text1.Left = 120;
  Text1.Top = 480;
  Text1.Width = 855;
  Text1.Height = 405;
  Text2 = TextBox();
  Text2.Left = 120;
  Text2.Top = 1440;
  Text2.Width = 855;
  Text2.Height = 375;
  // Attached after both boxes are replaced by fresh ones, since that assignment drops earlier
  // handlers along with the text. An edit in either box takes the message down.
  Text1.OnChange = Text2.OnChange = [this] {
    Label1.Visible = false;
    Changed();
  };
  Text1.OnKeyDown = Text2.OnKeyDown = [this](int key) { Text_KeyDown(key); };
  Image1.Left = 360;
  Image1.Top = 840;
  Command1.Caption = "Submit";
  Command1.Left = 1080;
  Command1.Top = 960;
  Command1.Width = 975;
  Command1.Height = 375;
  Command1.BackColor = Rgb(255, 192, 128);
  Command1.OnClick = [this] { Command1_Click(); };
  Label1 = Label();
  Label1.Left = 120;
  Label1.Top = 1920;
  Label1.Width = 2175;
  Label1.Height = 255;
  Label1.Visible = false;
  Label1.Opaque = true;
  Label1.BackColor = Rgb(255, 0, 0);
  Label1.FontSize = 9.75;
  List1.Clear();
  List2.Clear();
  Focused = nullptr;
}

void LimitsDialog::ResetControls() {
  const int width = Image1.Width;
  const int height = Image1.Height;
  Design();
  Image1.Width = width;
  Image1.Height = height;
}

void LimitsDialog::OnLoad() {
  MakeTopmost(*this);
  // The control is measured in twips, the picture in pixels.
  Image1.picture = PalettePicture(library_, sign_code_, Image1.Width / kTwipsPerPixel,
                                  Image1.Height / kTwipsPerPixel);
  const ScreenRect screen = desktop_.Screen();
  // The screen's own origin is added, so the dialog is also centred on a screen that does not
  // start at 0.
  SetLeft(screen.left * kTwipsPerPixel + (screen.width * kTwipsPerPixel - Width()) / 2);
  SetTop(screen.top * kTwipsPerPixel + (screen.height * kTwipsPerPixel - Height()) / 2);
}

// Row i of List1 and row i of List2 form one item, so the two lists may only grow together;
// Granici reads them by a common index.
void LimitsDialog::Stage(const std::string& code, const std::string& case_flag) {
  List1.AddItem(code);
  List2.AddItem(case_flag);
}

// Stages a marker and then two rows for each character that has a key: 27, then the item. An empty
// text stages nothing, not even its marker.
void LimitsDialog::StageLimit(const std::string& text, bool lower) {
  // Every character counts once, however many bytes it takes.
  const std::vector<std::string> t = Characters(ReplacePi(text));
  const std::size_t n = t.size();
  if (n == 0) return;
  (lower ? g_.LowerLimitShiftX : g_.UpperLimitShiftX) = -8.0 * static_cast<double>(n) / 2;
  Stage(DecimalText(first_marker_ + (lower ? 1 : 0)), "0");
  bool lowered = false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& ch = t[i];
    const std::optional<int> key_shift = KeyCodeOfChar(ch);
    if (!key_shift) continue;
    const std::string packed = DecimalText(*key_shift);
    // The last digit of the packed number is the case flag and the rest is the item code: 491
    // would split into "49" and "1".
    std::string item = packed.substr(0, packed.size() - 1);
    const std::string case_flag = packed.substr(packed.size() - 1);
    // At most one item of a limit gets the prefix: its first minus or digit, unless item 191 came
    // earlier. In the lower limit, a minus or digit in first place rules the prefix out
    // altogether. So "12" as the upper limit has its 1 prefixed and its 2 plain, as the lower
    // limit it has no prefix, and a lower "a2" has its 2 prefixed.
    if (lowering_) {
      if (item == "191") lowered = true;
      const bool minus_or_digit = ch == "-" || IsDigitKey(item);
      if (lower && i == 0 && minus_or_digit) lowered = true;
      if (!lowered && minus_or_digit) {
        item = LoweredPrefix + item;
        lowered = true;
      }
    }
    Stage("27", "0");
    Stage(item, case_flag);
  }
}

// The order is fixed: upper limit, lower limit, end marker. Two limits of one character each, both
// with a key, give 3 + 3 + 1 = 7 rows.
void LimitsDialog::Prerabotka() {
  StageLimit(Text1.Text(), false);
  StageLimit(Text2.Text(), true);
  Stage(DecimalText(first_marker_ + 2), "0");
}

void LimitsDialog::Command1_Click() {
  Globals& g = g_;
  g.PendingLimits = kind_;
  g.MouseOverOwnForm = 1;
  // Emptied before each attempt, so that a repeated submit does not stage the limits twice.
  List1.Clear();
  List2.Clear();
  if (Text1.Text().empty() || Text2.Text().empty()) {
    if (Text1.Text().empty()) {
      Focused = &Text1;
      Label1.Caption = "There is no upper limit";
      Label1.Visible = true;
    }
    // With both boxes empty this second test has the last word: focus and message end on the lower
    // limit.
    if (Text2.Text().empty()) {
      Focused = &Text2;
      Label1.Caption = "There is no lower limit";
      Label1.Visible = true;
    }
    Changed();
    return;
  }
  Prerabotka();
  Hide();
  // The pen returns to the anchor before Confirm, because the confirmer waits for the cursor to
  // rest on the pen.
  g.CurX = ToInt16(g.AnchorX);
  g.CurY = ToInt16(g.AnchorY);
  confirmer_.Confirm(sign_code_);
}

void LimitsDialog::OpenAtPen() {
  Globals& g = g_;
  form1_.WriterBusy = 1;
  g.BigOperatorStage = 1;
  // The anchor is taken before the dialog shows; Command1_Click brings the pen back to it.
  // OnUnload is the counterpart of this method: it sets WriterBusy to 0 and the stage to 2.
  g.AnchorX = g.CurX;
  g.AnchorY = g.CurY;
  // A dialog the user minimised comes back.
  SetState(WindowState::Normal);
  Show();
  Focused = &Command1;
}

void LimitsDialog::Text_KeyDown(int key) {
  if (key != 13) return;
  const bool upper_empty = Text1.Text().empty();
  const bool lower_empty = Text2.Text().empty();
  // Equal flags mean both filled, which submits, or both empty, which Command1_Click reports. With
  // just one box empty the message is given here, and the staging lists stay untouched.
  if (upper_empty == lower_empty) {
    Command1_Click();
    return;
  }
  if (upper_empty) {
    Focused = &Text1;
    Label1.Caption = "There is no upper limit";
  } else {
    Focused = &Text2;
    Label1.Caption = "There is no lower limit";
  }
  Label1.Visible = true;
  Changed();
}

void LimitsDialog::Granici() {
  // Opened before the count is read, since opening a closed dialog leaves the lists empty. The
  // rows are not removed afterwards; the next submit clears them.
  Open();
  Form1& form1 = form1_;
  const int count = List1.ListCount();
  for (int i = 0; i < count; ++i) form1.Queue.Append(List1.List(i), List2.List(i));
  g_.PendingLimits = 0;
}

void LimitsDialog::OnUnload() {
  Globals& g = g_;
  // Set directly, because Confirm, which would set it too, is skipped while the side windows are
  // closing.
  g.PaletteCode = NoSymbolCode;
  // Closed by the board watch or the exit, the dialog leaves the cursor where it is.
  if (g.ClosingSideWindows == 0) confirmer_.Confirm(NoSymbolCode);
  form1_.WriterBusy = 0;
  g.BigOperatorStage = 2;
  g.BigOperatorKind = kind_;
}

}  // namespace zembrin
