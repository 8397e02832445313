#include "palette/stopwatch.h"

#include "app/program.h"
#include "shared/item_codes.h"

namespace zembrin {

namespace {

constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

// The next value of a two-digit display field.
std::string Next(const std::string& text, bool* rolled_to, const char* limit) {
  const std::optional<double> v = DecimalValue(text);
  const long long value = v ? static_cast<long long>(*v) : 0;
  std::string next = value <= 8 ? "0" + DecimalText(value + 1) : DecimalText(value + 1);
  *rolled_to = limit != nullptr && next == limit;
  return next;
}

}  // namespace

void Form6::Attach(Program& program) {
  program_ = &program;
  Caption = "Timer";
  SetDesignBounds(0, 0, 2640, 1605);
  SetBackColor(Rgb(0, 0, 0));
  Border = BorderStyle::FixedSingle;
  MinButton = MaxButton = false;
  Timer1 = std::make_unique<Timer>(program.timers, "Form6.Timer1", 1000);
  Timer1->OnTick = [this] { Timer1_Timer(); };
  Design();
  AddControl(Label1, "Label1");
  AddControl(Label4, "Label4");
  AddControl(Label2, "Label2");
  AddControl(Label5, "Label5");
  AddControl(Label3, "Label3");
  AddControl(Command1, "Command1");
  Command1.OnClick = [this] { Command1_Click(); };
}

void Form6::Design() {
  auto label = [](Label& l, const char* caption, int left, int width) {
    l.Caption = caption;
    l.Left = left;
    l.Top = 120;
    l.Width = width;
    l.Height = 495;
    l.ForeColor = kWhite;
    l.FontSize = 22.5;
    l.Bold = true;
    l.Alignment = Align::Center;
    l.Visible = true;
  };
  label(Label1, "00", 120, 735);
  label(Label4, ":", 840, 135);
  label(Label2, "00", 1000, 615);
  label(Label5, ":", 1620, 135);
  label(Label3, "00", 1780, 615);
  Command1.Caption = "Start timer";
  Command1.Left = 480;
  Command1.Top = 840;
  Command1.Width = 1575;
  Command1.Height = 495;
  Command1.BackColor = kWhite;
  Command1.FontSize = 12;
  Command1.Bold = true;
  if (Timer1) Timer1->SetEnabled(false);
}

void Form6::ResetControls() { Design(); }

void Form6::QueueMode(int alphabet_mode) {
  Form1& f = program_->form1;
  f.List1.AddItem(DecimalText(ModeCode(alphabet_mode)));
  f.List2.AddItem("0");
  f.QueueCount += 1;
}

void Form6::OnLoad() {
  if (program_ == nullptr) return;
  program_->board_return.MakeTopmost(*this);
  QueueMode(program_->form1.AlphabetMode);
  // Across the middle of the primary monitor, near its top.
  const ScreenRect screen = program_->desktop.Screen();
  const double screen_twips = static_cast<double>(screen.width) * kTwipsPerPixel;
  SetLeft(screen.left * kTwipsPerPixel +
          static_cast<int>(RoundHalfToEven(screen_twips / 2 - Width() / 2.0)));
  SetTop(screen.top * kTwipsPerPixel + 500);
}

void Form6::OnUnload() {
  if (program_ == nullptr) return;
  Globals& g = program_->g;
  g.CurX = ToInt16(g.AnchorX);
  g.CurY = ToInt16(g.AnchorY);
  if (g.ClosingSideWindows == 0) program_->board_return.ReturnToBoard();
  QueueMode(ModeAtMouseMove.value_or(program_->form1.AlphabetMode));
}

void Form6::MouseMove() {
  if (program_ == nullptr) return;
  ModeAtMouseMove = program_->form1.AlphabetMode;
  program_->g.AnchorX = program_->g.CurX;
  program_->g.AnchorY = program_->g.CurY;
}

void Form6::Command1_Click() {
  Globals& g = program_->g;
  g.CurX = ToInt16(g.AnchorX);
  g.CurY = ToInt16(g.AnchorY);
  program_->board_return.ReturnToBoard();
  if (Command1.Caption == "Start timer") {
    Label1.Caption = Label2.Caption = Label3.Caption = "00";
    Timer1->SetEnabled(true);
    Command1.Caption = "Stop timer";
  } else {
    Command1.Caption = "Start timer";
    Timer1->SetEnabled(false);
  }
  Changed();
}

void Form6::Timer1_Timer() {
  bool rolled = false;
  Label3.Caption = Next(Label3.Caption, &rolled, "60");
  if (rolled) {
    Label3.Caption = "00";
    Label2.Caption = Next(Label2.Caption, &rolled, "60");
    if (rolled) {
      Label2.Caption = "00";
      Label1.Caption = Next(Label1.Caption, &rolled, nullptr);
    }
  }
  Changed();
}

}  // namespace zembrin
