/*
 * Evaluates an expression held as text. RRavno2 takes it from comp, rewrites the notation, renames
 * the functions by text replacement and passes the result to the evaluator. The answer goes to
 * Text12, a failure message to Label55. Label66 is a side channel: the math object writes its
 * error code into that caption during the evaluation.
 */
#include "calculator/calculator_channel.h"

#include <algorithm>
#include <cctype>

#include "calculator/notation_rewriter.h"

namespace zembrin {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 can be in a plain char.
std::string LowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Returns null for an unlisted code, including "4" and the empty text, so callers also use it to
// test whether a code is set.
const char* MessageOfCode(const std::string& code) {
  if (code == "1") return "Tanges => безкрайност";
  if (code == "2") return "Cotanges => безкрайност";
  if (code == "3") return "Error => Log(-Number) or LOGa(Number) a<=0 or a=1";
  if (code == "5") return "Error => ASIN(Number< -1) or ASIN(Number>1)";
  if (code == "6") return "Error => ACOS(Number< -1) or ACOS(Number>1)";
  return nullptr;
}

}  // namespace

Calculator::Calculator(TextBox& Text1, const OptionList& Gradusi, const CheckBox& Check1,
                       std::function<void()> board_to_front)
    : text1_(Text1),
      gradusi_(Gradusi),
      check1_(Check1),
      board_to_front_(std::move(board_to_front)) {
  Label66.Visible = false;
  Label55.Visible = false;
  // The unit is looked up at each call, so a change of the list takes effect without setting up
  // the math object again.
  Math.Degrees = [this] { return gradusi_.ListIndex() == 1; };
  // The math object keeps a pointer into this object, one reason why a Calculator must not be
  // copied.
  Math.code_sink = &Label66.Caption;
  Command37.OnClick = [this] {
    ExpressionText = Text19.Text();
    RewriteNotation();
    Text20.SetText(ExpressionText);
  };
  Command11.OnClick = [this] { RRavno2(); };
}

void Calculator::InitEvaluator() { Math.set_constants(); }

bool Calculator::RewriteNotation() {
  return zembrin::RewriteNotation(ExpressionText, [this](const std::string& text) {
    text1_.SetText(text);
    Text19.SetText(text);
  });
}

void Calculator::RRavno2() {
  // Cleared first, or a code left by an earlier run would make this one fail.
  Label66.Caption = "";
  Label55.Caption = "";
  ExpressionText = LowerCase(comp.Text());
  ReplaceAll(ExpressionText, "sqr", "SQR");
  ReplaceAll(ExpressionText, "log", "lg");
  const bool readable = RewriteNotation();
  std::string& t = ExpressionText;
  // The board's function names become the evaluator's; inverse functions give degrees when the
  // unit is "deg".
  static constexpr TextReplacement kMarked[] = {
      {"cotg(", "CN("}, {"asin", "ASN"}, {"acos", "ACN"}, {"atg", "ATN"},
      {"sin", "MSIN"},  {"cos", "MCOS"}, {"tg", "MTAN"}};
  // With degrees, "asin(1)" becomes "ASN(1)" and then "(180/pi)*ASIN(1)", which is 90. The markers
  // keep the inverse functions apart from the plain names they contain, which is why "asin" stands
  // before "sin".
  static constexpr TextReplacement kInDegrees[] = {
      {"ATN", "(180/pi)*ATAN"}, {"ACN", "(180/pi)*ACOS"}, {"ASN", "(180/pi)*ASIN"}};
  // "CN" comes last because "ACN" contains it.
  static constexpr TextReplacement kNamed[] = {
      {"ATN", "ATAN"}, {"ACN", "ACOS"}, {"ASN", "ASIN"}, {"CN", "MCOTAN"}};
  ReplaceAll(t, kMarked);
  const int unit = gradusi_.ListIndex();
  // The index is checked before it is used, since a negative one would turn into a huge size_t.
  const bool degrees = unit >= 0 && static_cast<std::size_t>(unit) < gradusi_.Items->size() &&
                       gradusi_.Items.get()[static_cast<std::size_t>(unit)] == "deg";
  if (degrees) ReplaceAll(t, kInDegrees);
  ReplaceAll(t, kNamed);

  // A text too long to rewrite fails as any unreadable text does.
  const Evaluation v =
      readable ? EvaluateExpression(t, Math) : Evaluation{std::nullopt, kOtherError};
  const bool code_set = MessageOfCode(Label66.Caption) != nullptr;
  // Both channels must be clear for a success. If there is no error but also no value, Text12
  // keeps its old text.
  if (v.error_number == 0 && !code_set) {
    if (v.value) {
      // With the box ticked, 1/3 is shown from 0.333; otherwise the full value is formatted.
      const double value = check1_.Value() == 1 ? RoundToThousandths(*v.value) : *v.value;
      Text12.SetText(NumberText(value));
      Text12.SetText(PowerOfTenForms(Text12.Text()));
    }
    if (board_to_front_) board_to_front_();
    return;
  }
  // The failure handler: the first message that applies.
  Label55.Visible = true;
  // An error number with its own message wins over a code from the math object.
  if (v.error_number == kDivisionByZero) {
    Label55.Caption = "division by zero";
  } else if (v.error_number == kOverflow) {
    Label55.Caption = "overflow";
  } else if (v.error_number == kInvalidArgument) {
    Label55.Caption = "SQRT(-Number)";
  } else if (code_set) {
    Label55.Caption = MessageOfCode(Label66.Caption);
    Label66.Caption = "";
  } else {
    Label55.Caption = "ERROR";
    // Among the failures only this general one brings the board to the front.
    if (board_to_front_) board_to_front_();
  }
}

}  // namespace zembrin
