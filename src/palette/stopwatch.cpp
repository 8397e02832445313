/*
 * Runs a stopwatch whose state lives in its captions: the labels hold the time and the button's
 * text tells whether it counts. Each tick adds a second and carries into minutes and hours. The
 * window also keeps an anchor, the pen position taken at the last mouse move over it, and moves
 * the pen back there on a button click or on closing. Opening and closing each queue an alphabet
 * mode item.
 */
#include "palette/stopwatch.h"

#include "engine/return_to_board.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/item_codes.h"

namespace zembrin {

namespace {

constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

// The next value of a two-digit display field.
std::string Next(const std::string& text, bool* rolled_to, const char* limit) {
  const std::optional<double> v = DecimalValue(text);
  // Text that is no number counts as 0.
  const long long value = v ? static_cast<long long>(*v) : 0;
  // Values up to 8 get a leading zero for the next one: "08" gives "09", and "09" gives "10".
  std::string next = value <= 8 ? "0" + DecimalText(value + 1) : DecimalText(value + 1);
  *rolled_to = limit != nullptr && next == limit;
  return next;
}

}  // namespace

Form6::Form6(TimerHost& timers, Desktop& desktop, Globals& g, Form1& form1,
             ReturnToBoardSteps& board_return)
    : Form("Form6"),
      Timer1(std::make_unique<Timer>(timers, "Form6.Timer1", 1000)),
      desktop_(desktop),
      g_(g),
      form1_(form1),
      board_return_(board_return) {
  Caption = "Timer";
  SetDesignBounds(0, 0, 2640, 1605);
  SetBackColor(Rgb(0, 0, 0));
  Border = BorderStyle::FixedSingle;
  MinButton = MaxButton = false;
  CentredAcross = true;
  Timer1->OnTick = [this] { Timer1_Timer(); };
  // It counts a second a tick, also while a message box or dialog of the program is open.
  Timer1->SetTicksUnderDialogs(true);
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

// A reset also stops the count, since Design switches the timer off and puts the labels back to
// "00".
void Form6::ResetControls() { Design(); }

void Form6::QueueMode(int alphabet_mode) {
  form1_.Queue.Append(DecimalText(ModeCode(alphabet_mode)), "0");
}

void Form6::OnLoad() {
  MakeTopmost(*this);
  QueueMode(form1_.AlphabetMode);
  // Across the middle of the primary monitor, near its top.
  const ScreenRect screen = desktop_.Screen();
  const double screen_twips = static_cast<double>(screen.width) * kTwipsPerPixel;
  // The offset is worked out in twips: a screen of 28800 and a window of 2640 give 14400 - 1320 =
  // 13080, added to the monitor's own left edge.
  SetLeft(screen.left * kTwipsPerPixel +
          static_cast<int>(RoundHalfToEven(screen_twips / 2 - Width() / 2.0)));
  SetTop(screen.top * kTwipsPerPixel + 500);
}

void Form6::OnUnload() {
  Globals& g = g_;
  g.CurX = ToInt16(g.AnchorX);
  g.CurY = ToInt16(g.AnchorY);
  // The return to the board is left out while ClosingSideWindows is set, but the mode item is
  // queued either way.
  if (g.ClosingSideWindows == 0) board_return_.ReturnToBoard();
  QueueMode(ModeAtMouseMove.value_or(form1_.AlphabetMode));
}

void Form6::MouseMove() {
  // Mode and pen are taken together, so that closing the window can restore both as they were at
  // this move.
  ModeAtMouseMove = form1_.AlphabetMode;
  g_.AnchorX = g_.CurX;
  g_.AnchorY = g_.CurY;
}

void Form6::Command1_Click() {
  Globals& g = g_;
  g.CurX = ToInt16(g.AnchorX);
  g.CurY = ToInt16(g.AnchorY);
  board_return_.ReturnToBoard();
  if (Command1.Caption == "Start timer") {
    // The labels are cleared on a start, not on a stop, so the measured time stays readable until
    // the next start.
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
  // The limit is compared after the step, so "59" becomes "60" and is then set to "00": 00:59:59
  // goes to 01:00:00.
  Label3.Caption = Next(Label3.Caption, &rolled, "60");
  if (rolled) {
    Label3.Caption = "00";
    Label2.Caption = Next(Label2.Caption, &rolled, "60");
    if (rolled) {
      Label2.Caption = "00";
      // Hours have no limit and do not roll over: "99" is followed by "100".
      Label1.Caption = Next(Label1.Caption, &rolled, nullptr);
    }
  }
  Changed();
}

}  // namespace zembrin
