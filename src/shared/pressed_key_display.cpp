/*
 * Shows the item being written as one line on a strip whose red background is made see-through. A
 * change of Text1 runs ZapisNaznachen2, which also reads Text2 and Picture2, so these two have to
 * be set before Text1 or the line is built from their old values. Each rebuild picks the Caps Lock
 * or Shift prefix, places the description or picture behind it, and fits the strip's width last.
 */
#include "shared/pressed_key_display.h"

#include <algorithm>

#include "platform/screen_capture.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"
#include "shared/key_tables.h"
#include "shared/keyboard_primitives.h"

namespace zembrin {

namespace {

constexpr std::uint32_t kStripRed = Rgb(255, 0, 0);
constexpr std::uint32_t kGrey = Rgb(128, 128, 128);

}  // namespace

Form3::Form3(Desktop& desktop, ScreenCapture& capture, Globals& g, Form1& form1,
             KeyboardPrimitives& keyboard)
    : Form("Form3"),
      desktop_(desktop),
      capture_(capture),
      g_(g),
      form1_(form1),
      keyboard_(keyboard) {
  SetDesignBounds(0, 0, 4125, 825);
  SetBackColor(kStripRed);
  Border = BorderStyle::None;
  Design();
  AddControl(Label1, "Label1");
  AddControl(Label111, "Label111");
  AddControl(Label222, "Label222");
  AddControl(Label7, "Label7");
  AddControl(Image4, "Image4");
}

void Form3::Design() {
  auto label = [](Label& l, const std::string& caption, int left, int width, bool visible) {
    l.Caption = caption;
    l.Left = left;
    l.Top = 240;
    l.Width = width;
    l.Height = 360;
    l.Visible = visible;
    l.ForeColor = kGrey;
    l.FontSize = 13.5;
    l.Bold = true;
    l.AutoSize = true;
  };
  label(Label1, "Pressed:", 0, 1245, true);
  label(Label111, "Caps Lock +", 1320, 1740, false);
  label(Label222, "Shift + ", 1320, 975, false);
  label(Label7, "", 3240, 105, false);
  Image4 = PictureBox();
  Image4.Left = 3120;
  Image4.Top = 240;
  Image4.Width = 495;
  Image4.Height = 435;
  Image4.visible = false;
  Image4.Stretch = true;
  Text1 = TextBox();
  Text2 = TextBox();
  Text1.Visible = Text2.Visible = false;
  Picture2 = PictureBox();
  // Attached after the fresh TextBox is assigned, as that assignment drops the earlier handler.
  Text1.OnChange = [this] { ZapisNaznachen2(); };
}

void Form3::ResetControls() { Design(); }

void Form3::SetLabel7Caption(const std::string& caption) {
  Label7.Caption = caption;
  FitCaption(Label7);
  Changed();
}

void Form3::OnLoad() {
  MakeTopmost(*this);
  // Design gives fixed widths; they are fitted to the captions here because ZapisNaznachen2 places
  // the description by them.
  for (Label* label : {&Label1, &Label111, &Label222, &Label7}) FitCaption(*label);
  capture_.MakeColorKeyTransparent(Handle(), kStripRed);
  const WindowId board = g_.TargetWindow;
  // 0 means that there is no board. Otherwise the board is made active and raised once the strip
  // has loaded.
  if (board != 0) {
    desktop_.ActivateWindow(board);
    desktop_.RaiseWindow(board);
  }
}

void Form3::ZapisNaznachen2() {
  // An item written lowered is described as its key.
  std::string code = Text1.Text();
  if (!code.empty() && code[0] == LoweredPrefix) code.erase(0, 1);
  std::string case_flag = Text2.Text();
  bool caps = keyboard_.CapsLockOn();
  // The two mode codes are shown without a prefix and looked up with case flag 0, whatever Caps
  // Lock and Text2 say.
  if (TextEquals(code, LatinModeCode) || TextEquals(code, CyrillicModeCode)) {
    caps = false;
    case_flag = "0";
  }
  Label111.Visible = caps;
  // Caps Lock wins over Shift. Both labels stand at 1320, so they must not show together.
  Label222.Visible = TextEquals(case_flag, 1) && !caps;
  Label7.Left = Label1.Left + Label1.Width + 100;
  Image4.Left = Label7.Left - 100;
  // Moves the description behind the visible prefix, if there is one. With the design widths it
  // stands at 0 + 1245 + 100 = 1345 without a prefix and at 1320 + 1740 + 100 = 3160 after Caps
  // Lock.
  for (const Label* shown : {&Label111, &Label222}) {
    if (!shown->Visible) continue;
    Label7.Left = shown->Left + shown->Width + 100;
    Image4.Left = Label7.Left - 100;
  }
  const std::optional<std::string> name = PressedKeyDescription(code, case_flag);
  // There are three outcomes: no description shows the picture, a text shows the label, and an
  // empty text shows neither.
  if (!name) {
    Image4.picture = Picture2.picture;
    Image4.visible = true;
    Label7.Visible = false;
  } else {
    Image4.picture = Picture();
    Image4.visible = false;
    if (!name->empty()) SetLabel7Caption(*name);
    Label7.Visible = !name->empty();
  }
  const long long i = form1_.Queue.List1().ListIndex();
  // Both ends are excluded: with 4 and 7, rows 5 and 6 match. Only the caption is replaced;
  // whether the label shows was decided above.
  if (g_.ActionRangeFirst < i && i < g_.ActionRangeEnd) {
    SetLabel7Caption(g_.ActionIsF4 == 1 ? "only one F4" : "nothing");
  } else {
    g_.ActionIsF4 = 0;
  }
  // Measured after the last caption change, which can alter Label7's width. A picture at 1245 ends
  // at 1740, so the strip becomes 1840 wide unless the label reaches further.
  int right = Label7.Left + Label7.Width;
  // The strip also covers the picture it shows.
  if (Image4.visible) right = std::max(right, Image4.Left + Image4.Width);
  SetWidth(right + 100);
  Changed();
}

}  // namespace zembrin
