/*
 * Turns the symbols selected on the board into an expression, has it evaluated, and queues the
 * result to be written back on the board. A selection run resets the reading state, maps each
 * record inside the frame to text by its key, and folds fractions into brackets by position.
 * Timer11 then waits for the cursor to rest at the pen position before it evaluates, and Timer12
 * waits the same way before it writes. The steps hand over through the form's boxes: Text1 holds
 * the expression and Text8 the result, where an empty Text8 means there is nothing to show or
 * write.
 */
#include "calculator/calculator_side.h"

#include <cstdlib>

#include "engine/cursor_readers.h"
#include "engine/return_to_board.h"
#include "platform/screen_capture.h"
#include "platform/toolkit/failure.h"
#include "shared/form1.h"
#include "shared/globals.h"
#include "shared/palette_requests.h"
#include "shared/pressed_key_display.h"
#include "shared/selection_overlay.h"
#include "shared/symbol_history.h"

namespace zembrin {

namespace {

constexpr int kBarKey = 35;
constexpr int kBarReach = 40;      // a bar glyph's reach to the right
constexpr int kBarLeftSlack = -6;  // how far left of the bar a fraction's symbol may start
constexpr int kLongestBarRun = 6;
constexpr int kEqualsKey = 187;
constexpr int kExponentKey = 27;
constexpr int kFirstResultInterval = 1500;
constexpr int kResultInterval = 500;

bool IsKey(const std::string& key, double code) { return TextEquals(key, code); }

// A record's case flag; a record without one counts as case 0.
bool IsCase(const std::string& case_flag, int flag) {
  return case_flag.empty() ? flag == 0 : TextEquals(case_flag, flag);
}

bool IsDigitPiece(const std::string& piece) {
  return piece.size() == 1 && piece[0] >= '0' && piece[0] <= '9';
}

}  // namespace

// Later tests overwrite earlier ones, so their order matters: key 57 is first read as the digit 9
// and, with case flag 1, becomes "(" further down. A key that no test knows leaves the text empty,
// but its record still takes part in the reading through its position.
SelectionPiece PieceOf(const std::string& key, const std::string& case_flag) {
  const bool case0 = IsCase(case_flag, 0);
  const bool case1 = IsCase(case_flag, 1);
  const auto k = [&](int code) { return IsKey(key, code); };
  SelectionPiece p;
  for (int d = 0; d <= 9; ++d) {
    if (k(48 + d) || (k(96 + d) && case0)) p.text = std::string(1, static_cast<char>('0' + d));
  }
  if ((k(189) && case0) || k(109)) p.text = "-";
  if ((k(187) && case1) || k(107)) p.text = "+";
  if ((k(190) && case0) || (k(56) && case1) || k(106)) p.text = "*";
  if ((k(186) && case1) || (k(191) && case0) || k(111)) p.text = "/";
  if (k(187) && case0) p.text = "";
  if (k(57) && case1) p.text = "(";
  if (k(48) && case1) p.text = ")";
  if (k(219) && case0) p.text = "(";
  if (k(221) && case0) p.text = ")";
  if ((k(188) && case0) || (k(110) && case0)) p.text = ".";
  if (k(1006)) p.text = "SQR(";
  const struct {
    int code;
    const char* letter;
  } letters[] = {{83, "s"}, {73, "i"}, {78, "n"}, {67, "c"}, {79, "o"},
                 {84, "t"}, {71, "g"}, {76, "l"}, {65, "a"}};
  for (const auto& l : letters) {
    if (k(l.code)) p.text = l.letter;
  }
  if (k(69) && case0) p.text = "e";
  if (k(69) && case1) p.text = "E";
  if (k(1013)) p.text = "pi";
  if (k(kExponentKey)) p.text = "^";
  if (k(192)) p.text = "@";
  // Other pieces can be empty too, such as the fraction bar, and they must still reach ReadPiece.
  // The flag keeps these keys out of it, where their position could close an open fraction.
  if (k(45) || k(46) || k(36) || k(13) || k(8)) {
    p.text = "";
    p.pen_move = true;
  }
  return p;
}

std::string ResultWritingForm(std::string s) {
  // Small numbers: 0.000123 is 1.23E-4. A text of zeros alone has no digit to lead and stays.
  if (s.size() >= 5 && s.compare(0, 5, "0.000") == 0) {
    // For 0.000123 n becomes 3: the 1 leads, 23 follows the point, and the exponent is n + 1
    // because the leading digit stands in the fourth decimal place.
    std::size_t n = 0;
    while (2 + n < s.size() && s[2 + n] == '0') ++n;
    if (2 + n < s.size()) {
      const std::string d = s.substr(2 + n, 1);
      const std::string t = s.substr(3 + n);
      s = d + (t.empty() ? "" : "." + t) + "E-" + std::to_string(n + 1);
    }
  }
  // Powers of ten: one "^" before every raised character, "+" dropped, "E" read as "*10".
  const std::size_t e = s.find('E');
  // 1.5E+15 ends as 1.5*10^1^5. That is a row of symbols to write, not an expression: the
  // evaluator would compute 10^1^5 as (10^1)^5.
  if (e != std::string::npos) {
    std::string out = s.substr(0, e + 1);
    for (std::size_t i = e + 1; i < s.size(); ++i) {
      if (s[i] == '+') continue;
      out += '^';
      out += s[i];
    }
    s.clear();
    for (char c : out) {
      if (c == 'E') {
        s += "*10";
      } else {
        s += c;
      }
    }
  }
  return s;
}

// The callback given to calc uses g_ and desktop_, which are initialised after calc, so it must
// not run before they are set. The handlers stored in the form keep this object's address, so it
// has to outlive the last event they receive.
CalculatorSide::CalculatorSide(TimerHost& timers, Desktop& desktop, ScreenCapture& capture,
                               Globals& g, Form1& form1, Form2& form2, Form3& form3,
                               CursorReaders& cursor, SelectionSeam& selection,
                               ReturnToBoardSteps& board_return, CodeConfirmer& confirmer)
    : calc(form1.Text1, form1.Gradusi, form1.Check1, [this] { BoardToFront(); }),
      Timer11(timers, "Timer11", 300),
      Timer12(timers, "Timer12", kResultInterval),
      desktop_(desktop),
      capture_(capture),
      g_(g),
      form1_(form1),
      form2_(form2),
      form3_(form3),
      cursor_(cursor),
      selection_(selection),
      board_return_(board_return),
      confirmer_(confirmer) {
  Form1& f = form1_;
  calc.InitEvaluator();
  f.Check1.OnClick = [this] { Reevaluate(); };
  f.Gradusi.OnClick = [this] { Reevaluate(); };
  // A click on either box of the result bar gives the keyboard back to the board.
  f.Text1.OnClick = [this] { BoardToFront(); };
  f.Text8.OnClick = [this] { BoardToFront(); };
  // An emptied result does not hide the bar, it just hands the keyboard back; hiding is done in
  // Timer11_Timer.
  f.Text8.OnChange = [this] {
    if (!form1_.Text8.Text().empty()) {
      ShowBar(true);
    } else {
      BoardToFront();
    }
  };
  // "=" gives the board back with a click at the pen, then writes the result. The writer starts
  // only once the palette confirmer has ended its wait: the two never take the cursor from each
  // other, and the board clicker (300 ms) clicks before the writer's first tick (500 ms) queues
  // the result. A write still waiting from the selection becomes this one.
  f.Command17.OnClick = [this] {
    Timer12.SetEnabled(false);
    board_return_.ReturnToBoard();
    confirmer_.AfterWait([this] { Timer12.SetEnabled(true); });
  };
}

void CalculatorSide::CaptureSelection() {
  // Cleared first, so that a failed capture does not leave an older picture to be pasted.
  capture_.ClearClipboard();
  Picture picture;
  if (capture_.CaptureArea(SelectionArea(), &picture)) capture_.SetClipboardPicture(picture);
}

ScreenRect CalculatorSide::SelectionArea() const {
  const Form2& o = form2_;
  const auto px = [](int twips) {
    return static_cast<int>(RoundHalfToEven(static_cast<double>(twips) / kTwipsPerPixel));
  };
  return {px(o.Left()), px(o.Top()), px(o.Width()), px(o.Height())};
}

void CalculatorSide::BoardToFront() {
  const WindowId board = g_.TargetWindow;
  if (board == 0) return;
  desktop_.ActivateWindow(board);
  desktop_.RaiseWindow(board);
}

void CalculatorSide::ShowBar(bool visible) {
  Form1& f = form1_;
  f.Text1.Visible = visible;
  f.Text8.Visible = visible;
  f.Command17.Visible = visible;
  f.Gradusi.Visible = visible;
  f.Check1.Visible = visible;
  f.Shape1.Visible = visible;
  f.Changed();
}

// A change of "Round" or of the angle unit evaluates the last expression again. The result is
// emptied first, so that a failed evaluation leaves no earlier result to show or to write.
void CalculatorSide::Reevaluate() {
  Form1& f = form1_;
  calc.Text12.SetText("");
  // comp is not reloaded from Text1 here, as it is in Timer11_Timer; the evaluation works on what
  // comp already holds.
  calc.RRavno2();
  f.Text8.SetText(calc.Text12.Text());
  BoardToFront();
}

// The inner brackets keep a sum above or below the bar together, and the outer pair makes the
// fraction one operand for whatever follows. With "(2+" left by MixedNumber, 1 over 2 completes it
// to (2+((1)/(2))).
void CalculatorSide::CloseFraction() {
  std::string& t1 = expr_;
  t1 += "((" + Text17 + ")/(" + Text18 + "))";
  if (MixedOpen == 1) t1 += ")";
  MixedOpen = 0;
  Text17.clear();
  Text18.clear();
  InFraction = 0;
}

// Opens a bracket before the whole number that stands in front of a fraction, and CloseFraction
// closes it. The expression must not be empty and must end in a digit, which ReadPiece checks
// before the call. For 3*2 the scan stops at p = 2, the "*", and the text becomes 3*(2+.
void CalculatorSide::MixedNumber() {
  std::string& t1 = expr_;
  const std::string stops = "+-*/^R(";
  std::size_t p = t1.size();  // 1-based position where the scan stops
  while (p > 1 && stops.find(t1[p - 1]) == std::string::npos) --p;
  // A minus sign at the start stays in front of the bracket: -2 1/2 is -(2+1/2). Any other first
  // character goes inside with the number.
  if (p >= 2 || t1[0] == '-') {
    t1 = t1.substr(0, p) + "(" + t1.substr(p) + "+";
  } else {
    t1 = "(" + t1 + "+";
  }
  // No longer a digit, so the further bar records of a wide fraction bar do not open a second
  // bracket.
  LastOuterPiece = " + ";
  MixedOpen = 1;
}

void CalculatorSide::StartReading() {
  Text17.clear();
  Text18.clear();
  InFraction = 0;
  BarX = BarY = BarEnd = 0;
  MixedOpen = 0;
  LastOuterPiece.clear();
  BackKey1.clear();
  BackKey2.clear();
  expr_.clear();
}

// The bar has to come before its numerator and denominator in the history, since a symbol read
// while no fraction is open goes to the outer expression.
void CalculatorSide::ReadPiece(int i, const SelectionPiece& piece) {
  const SymbolHistory& history = g_.History;
  const HistoryRecord& r = history.Record(i);
  const int x = r.x;
  const int y = r.y;
  const bool bar = IsKey(r.key, kBarKey);
  if (bar) {
    BarY = y;
    BarX = x;
    BarEnd = x + kBarReach;
    InFraction = 1;
    int m = 0;
    // A wide bar is several bar records in a row. The search goes back to the first of them,
    // within its limit, so that BarX is the left end of the whole bar while BarEnd follows the
    // latest piece. Bars at 100, 130 and 160 accept symbols starting from x 95 to 199.
    while (m < kLongestBarRun && i - m - 1 >= 0 && IsKey(history.Record(i - m - 1).key, kBarKey)) {
      ++m;
    }
    if (m >= 1) BarX = history.Record(i - m).x;
  }
  if (InFraction == 1 && x - BarX > kBarLeftSlack && x < BarEnd) {
    // Screen y grows downwards, so a smaller y lies above the bar. The bar itself has y equal to
    // BarY and adds nothing.
    if (y < BarY) Text17 += piece.text;
    if (y > BarY) Text18 += piece.text;
  } else if (InFraction == 1) {
    // The record that ends the fraction is not lost: InFraction is now 0, so the branch below adds
    // it to the outer expression.
    CloseFraction();
  }
  if (InFraction == 1) {
    // A digit right before a bar makes a mixed number, unless the exponent key stands one or two
    // records before that digit: then the digit is a raised one and the fraction is no part of it.
    if (bar && IsDigitPiece(LastOuterPiece) && !IsKey(BackKey1, kExponentKey) &&
        !IsKey(BackKey2, kExponentKey) && !expr_.empty()) {
      MixedNumber();
    }
  } else {
    LastOuterPiece = piece.text;
    // Taken from the history by index, so pen moves count here although the reader passes over
    // them.
    if (i >= 1) BackKey1 = history.Record(i - 1).key;
    if (i >= 2) BackKey2 = history.Record(i - 2).key;
    expr_ += piece.text;
  }
}

void CalculatorSide::SelectionToExpression() {
  Form1& f = form1_;
  Globals& g = g_;
  StartReading();
  std::string last_key;
  std::string last_case;
  f.Text2.SetText("");
  f.Text1.SetText("");
  std::string recording;
  selection_.SelectRecordsInside([&](int i) {
    const HistoryRecord& r = g.History.Record(i);
    // The recording and the last key take in pen moves too; the expression alone leaves them out.
    recording += RecordingLine(g_, i);
    last_key = r.key;
    last_case = r.case_flag;
    const SelectionPiece piece = PieceOf(r.key, r.case_flag);
    if (!piece.pen_move) ReadPiece(i, piece);
    f.Command15.Visible = true;
  });
  // A selection that ends inside a fraction has no later symbol to close it.
  if (InFraction == 1) CloseFraction();
  f.Text2.SetText(recording);
  f.Text1.SetText(expr_);
  // A selection ending in "=" also writes its result. The longer first interval lets Timer11, at
  // 300 ms, evaluate before the first attempt to write.
  if (IsKey(last_key, kEqualsKey) && IsCase(last_case, 0)) {
    Timer12.SetInterval(kFirstResultInterval);
    Timer12.SetEnabled(true);
  }
  form2_.Shape1.Width = 0;
  form2_.Shape1.Height = 0;
  if (form3_.Visible()) {
    Form3& d = form3_;
    d.SetLabel7Caption(" right mouse button and move");
    d.SetWidth(d.Label7.Left + d.Label7.Width + 100);
  }
  // The picture covers the overlay window's own area, so collapsing Shape1 above does not shrink
  // it. A failure here must not keep the evaluation below from being started.
  SkipFailure([&] { CaptureSelection(); });
  f.Text8.SetText("");
  Timer11.SetEnabled(true);
  f.Changed();
}

// While the cursor is elsewhere, each tick moves it to the pen position and leaves the timer
// running, so the evaluation comes on a later tick that finds it there.
void CalculatorSide::Timer11_Timer() {
  Form1& f = form1_;
  cursor_.ReadCheck();
  if (g_.CheckX != f.LastEndX || g_.CheckY != f.LastEndY) {
    f.Text8.SetText("");
    desktop_.SetCursorPos(f.LastEndX, f.LastEndY);
  } else {
    // Emptied before the evaluation, so that a failure shows as an empty result and hides the bar
    // below.
    calc.Text12.SetText("");
    calc.comp.SetText(f.Text1.Text());
    calc.RRavno2();
    f.Text8.SetText(calc.Text12.Text());
    Timer11.SetEnabled(false);
  }
  if (f.Text8.Text().empty()) {
    ShowBar(false);
    BoardToFront();
  }
}

void CalculatorSide::Timer12_Timer() {
  Form1& f = form1_;
  Timer12.SetInterval(kResultInterval);
  cursor_.ReadCheck();
  if (g_.CheckX != f.LastEndX || g_.CheckY != f.LastEndY) {
    desktop_.SetCursorPos(f.LastEndX, f.LastEndY);
    // The timer stays enabled, so the check is repeated at the next tick.
    return;
  }
  // Stopped before writing, so that one request writes the result once.
  Timer12.SetEnabled(false);
  ZapisRezultatat();
}

void CalculatorSide::ZapisRezultatat() {
  Form1& f = form1_;
  if (f.Text8.Text().empty()) return;
  const std::string s = ResultWritingForm(f.Text8.Text());
  if (form3_.Visible()) {
    // Both ends are taken before anything is appended. With list index 10 and the result 12.5 the
    // range runs from 10 to 10 + 4 + 1 = 15.
    g_.ActionRangeFirst = f.Queue.List1().ListIndex();
    g_.ActionRangeEnd = f.Queue.List1().ListIndex() + static_cast<long long>(s.size()) + 1;
  }
  for (const char c : s) {
    // These codes, queued with case flag 0, are ones that PieceOf reads back as the same symbols,
    // so a written result can be selected again. Keep the two tables in step; a comma comes back
    // as a point.
    std::string code;
    if (c >= '0' && c <= '9') code = DecimalText(48 + (c - '0'));
    if (c == '-') code = "109";
    if (c == '.' || c == ',') code = "188";
    if (c == '^') code = "27";
    if (c == '*') code = "190";
    if (code.empty()) {
      f.Queue.CountWithoutItem();
      continue;
    }
    f.Queue.Append(code, "0");
  }
}

}  // namespace zembrin
