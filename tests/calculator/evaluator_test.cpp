#include "calculator/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculator/calculator_channel.h"

namespace zembrin {
namespace {

// The calculator on its own controls: the result bar's expression box, angle unit and "Round".
struct CalculatorBench {
  TextBox Text1;
  OptionList Gradusi;
  CheckBox Check1{1};
  int board_calls = 0;
  Calculator calc{Text1, Gradusi, Check1, [this] { ++board_calls; }};

  CalculatorBench() {
    Gradusi.Items = {"rad", "deg"};
    Gradusi.SetListIndex(1);
    calc.InitEvaluator();
  }
  // Evaluates `expression` as the result bar does: Text12 emptied first.
  void Eval(const std::string& expression) {
    calc.Text12.SetText("");
    calc.comp.SetText(expression);
    calc.RRavno2();
  }
};

struct Case {
  const char* expression;
  int round;            // Check1
  int degrees;          // Gradusi index
  const char* result;   // Text12
  const char* message;  // Label55
};

class RRavno2Table : public ::testing::TestWithParam<Case> {};

TEST_P(RRavno2Table, ResultAndMessage) {
  const Case& c = GetParam();
  CalculatorBench b;
  b.Check1.SetValue(c.round);
  b.Gradusi.SetListIndex(c.degrees);
  b.Eval(c.expression);
  EXPECT_EQ(b.calc.Text12.Text(), c.result) << c.expression;
  EXPECT_EQ(b.calc.Label55.Caption, c.message) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RRavno2Table,
    ::testing::Values(
        Case{"2+3", 1, 1, "5", ""}, Case{"2+", 1, 1, "", "ERROR"}, Case{"10/3", 1, 1, "3.333", ""},
        Case{"10/3", 0, 1, "3.33333333333333", ""}, Case{"10^4", 1, 1, "1E+4", ""},
        Case{"12*10^5", 1, 1, "12E+5", ""}, Case{"1000", 1, 1, "1000", ""},
        Case{"-5*10^4", 1, 1, "-5E+4", ""}, Case{"0.000123", 0, 1, "1.23E-4", ""},
        Case{"0.000123", 1, 1, "0", ""}, Case{"0.0005", 0, 1, "5E-4", ""},
        Case{"0.001", 0, 1, "0.001", ""}, Case{"-0.000123", 0, 1, "-0.000123", ""},
        Case{"1/0", 1, 1, "", "division by zero"}, Case{"sqr(-4)", 1, 1, "", "SQRT(-Number)"},
        Case{"sqr(16)", 1, 1, "4", ""}, Case{"sin30", 1, 1, "0.5", ""},
        Case{"sin180", 1, 1, "0", ""}, Case{"sin750", 1, 1, "0.5", ""}, Case{"tg45", 0, 1, "1", ""},
        Case{"tg90", 1, 1, "", "Tanges => безкрайност"},
        Case{"cotg(0)", 1, 1, "", "Cotanges => безкрайност"}, Case{"asin(1)", 1, 1, "90", ""},
        Case{"asin(2)", 1, 1, "", "Error => ASIN(Number< -1) or ASIN(Number>1)"},
        Case{"acos(2)", 1, 1, "", "Error => ACOS(Number< -1) or ACOS(Number>1)"},
        Case{"asin(0.5)", 0, 1, "30", ""}, Case{"acos(0)", 0, 1, "90", ""},
        Case{"acos(-1)", 0, 1, "180", ""}, Case{"acos(1)", 0, 1, "0", ""},
        Case{"lg@28", 1, 1, "", "ERROR"},  // ends as (Lg(2,8))^, which reads as nothing
        Case{"lg@28+1", 1, 1, "4", ""}, Case{"lg@2(8)", 1, 1, "3", ""},
        Case{"lg@1(8)", 1, 1, "", "Error => Log(-Number) or LOGa(Number) a<=0 or a=1"},
        Case{"ln(0)", 1, 1, "", "Error => Log(-Number) or LOGa(Number) a<=0 or a=1"},
        Case{"1/ln(0)", 1, 1, "", "division by zero"}, Case{"ln(e)", 1, 1, "1", ""},
        Case{"2^1^0+1^-^1^0", 0, 1, "1025", ""}, Case{"sin^230", 1, 1, "0.25", ""},
        Case{"2sin^230", 1, 1, "0.5", ""}, Case{"cos^2(60)+sin^2(60)", 1, 1, "1", ""},
        Case{"2pi", 1, 1, "6.283", ""}, Case{"2(3+1)", 1, 1, "8", ""},
        Case{"(2+1)(3)", 1, 1, "9", ""}, Case{"5^-^2", 1, 1, "0.04", ""},
        Case{"(2+3)^1^0", 1, 1, "9765625", ""},
        // Radians.
        Case{"sin(pi/6)", 1, 0, "0.5", ""}, Case{"sin30", 1, 0, "-0.988", ""},
        Case{"asin(1)", 0, 0, "1.5707963267949", ""}, Case{"cos(pi)", 1, 0, "-1", ""},
        // The notation's own reading: sin30-1 is the sine of 29 degrees.
        Case{"sin30-1", 1, 1, "0.485", ""},
        // Errors of the script and unknown names.
        Case{"0/0", 1, 1, "", "overflow"}, Case{"10^400", 1, 1, "", "overflow"},
        Case{"(-8)^(1/3)", 1, 1, "", "SQRT(-Number)"}, Case{"tan(30)", 1, 1, "", "ERROR"},
        Case{"2(", 1, 1, "", "ERROR"}, Case{"()", 1, 1, "", "ERROR"},
        Case{"1..2", 1, 1, "", "ERROR"}, Case{"abs(1)", 1, 1, "", "ERROR"},
        // Nothing to evaluate: no value and no message.
        Case{"", 1, 1, "", ""}, Case{"=", 1, 1, "", "ERROR"}));

TEST(RRavno2, FailureKeepsPreviousResultAndCodePrecedence) {
  CalculatorBench b;
  b.Eval("2+3");
  b.calc.comp.SetText("2+");
  b.calc.RRavno2();
  EXPECT_EQ(b.calc.Text12.Text(), "5");
  EXPECT_EQ(b.calc.Label55.Caption, "ERROR");
  EXPECT_TRUE(b.calc.Label55.Visible);
  // A domain error clears its code; a script error leaves the code set earlier.
  b.Eval("tg90");
  EXPECT_EQ(b.calc.Label66.Caption, "");
  b.Eval("1/ln(0)");
  EXPECT_EQ(b.calc.Label66.Caption, "3");
  b.Eval("ln(0)+x2");  // an unknown name: the code set before it decides
  EXPECT_EQ(b.calc.Label55.Caption, "Error => Log(-Number) or LOGa(Number) a<=0 or a=1");
  b.Eval("ln(0)+");  // unreadable: nothing runs
  EXPECT_EQ(b.calc.Label55.Caption, "ERROR");
  b.Eval("4");
  EXPECT_EQ(b.calc.Label66.Caption, "");
  EXPECT_EQ(b.calc.Text12.Text(), "4");
}

// An expression too long to read, or one that grows too long while it is rewritten, fails as an
// unreadable one: no value, "ERROR", the board in front; the next evaluation is unaffected.
TEST(RRavno2, OverLongAndOverGrownExpressionsFail) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // Counts in thousandths of the longest text read.
  auto per_mille = [](int n) { return static_cast<int>(kMaxExpressionLength) * n / 1000; };
  const std::string cases[] = {"l1" + repeat("n1", per_mille(200)),
                               "l1" + repeat("n1", per_mille(150)), repeat("n1", per_mille(500)),
                               repeat("1+", per_mille(500)) + "1",
                               repeat("sin1", per_mille(250))};
  for (const std::string& expression : cases) {
    CalculatorBench b;
    b.Eval(expression);
    EXPECT_EQ(b.calc.Text12.Text(), "") << expression;
    EXPECT_EQ(b.calc.Label55.Caption, "ERROR") << expression;
    EXPECT_EQ(b.board_calls, 1) << expression;
    b.Eval("2+3");
    EXPECT_EQ(b.calc.Text12.Text(), "5");
  }
  // The longest text read, and the sum of 501 ones that a selection of 1001 records gives.
  for (const int n : {static_cast<int>(kMaxExpressionLength / 2), 501}) {
    CalculatorBench b;
    b.Eval(repeat("1+", n - 1) + "1");
    EXPECT_EQ(b.calc.Text12.Text(), std::to_string(n));
    EXPECT_EQ(b.calc.Label55.Caption, "");
  }
}

TEST(RRavno2, BoardBroughtToFrontOnSuccessEmptyAndPlainError) {
  CalculatorBench b;
  b.Eval("2+3");
  b.Eval("");
  b.Eval("2+");
  EXPECT_EQ(b.board_calls, 3);
  b.Eval("1/0");
  b.Eval("tg90");
  EXPECT_EQ(b.board_calls, 3);
}

TEST(RRavno2, RewrittenTextShownInTheExpressionBox) {
  CalculatorBench b;
  b.Eval("SIN^230");
  EXPECT_EQ(b.Text1.Text(), "(sin(30))^2");
  EXPECT_EQ(b.calc.Text19.Text(), "(sin(30))^2");
  EXPECT_EQ(b.calc.ExpressionText, "(MSIN(30))^2");
}

TEST(RRavno2, TheHiddenRewriteButtonRewritesItsDesignText) {
  CalculatorBench b;
  b.calc.Command37.Click();
  EXPECT_EQ(b.calc.Text20.Text(), "2^10+1^-10");
  EXPECT_EQ(b.calc.Text19.Text(), "2^10+1^-10");
  EXPECT_EQ(b.Text1.Text(), "2^10+1^-10");
  // "=" of the hidden panel evaluates comp and does nothing else.
  b.calc.comp.SetText("6*7");
  b.calc.Command11.Click();
  EXPECT_EQ(b.calc.Text12.Text(), "42");
}

TEST(RRavno2, MathObjectState) {
  CalculatorBench b;
  b.Eval("asin(2)");
  EXPECT_EQ(b.calc.Math.error, 5);
  b.Eval("sin750");
  EXPECT_EQ(b.calc.Math.pk, 2);
  EXPECT_EQ(b.calc.Math.pNovo, 30);
  b.Eval("sin(-750)");  // negative arguments are not reduced
  EXPECT_EQ(b.calc.Math.pk, 0);
  EXPECT_EQ(b.calc.Text12.Text(), "-0.5");
  b.Eval("sqrt(-4)");  // the object's own root only notes the error
  EXPECT_EQ(b.calc.Text12.Text(), "0");
  EXPECT_EQ(b.calc.Math.error, 4);
  b.Eval("frac(-1.25)");
  EXPECT_EQ(b.calc.Text12.Text(), "0.75");
  EXPECT_EQ(b.calc.Math.pi, 3.14159265358979);
}

struct EvalCase {
  const char* text;
  double value;
};

TEST(EvaluateExpression, Grammar) {
  MathObject m;
  m.set_constants();
  const EvalCase cases[] = {
      {"-2^2", -4},     {"2^3^2", 64}, {"2^-2", 0.25},
      {"-2^-2", -0.25}, {"2*-3", -6},  {"2--3", 5},
      {"+-+2", -2},     {"1+2*3", 7},  {"(1+2)*3", 9},
      {"8/4/2", 1},     {"2-3-4", -5}, {" 2 + 3 ", 5},
      {".5*4", 2},      {"2.", 2},     {"1E3", 1000},
      {"1e-2*100", 1},  {"PI-pi", 0},  {"Lg(2,8)", 3},
      {"SQR(9)", 3},    {"0^0", 1},    {"set_variable(3)+x", 3},
  };
  for (const EvalCase& c : cases) {
    const Evaluation e = EvaluateExpression(c.text, m);
    ASSERT_EQ(e.error_number, 0) << c.text;
    ASSERT_TRUE(e.value.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*e.value, c.value) << c.text;
  }
  EXPECT_FALSE(EvaluateExpression("set_constants", m).value.has_value());
  EXPECT_EQ(EvaluateExpression("   ", m).error_number, 0);
  struct ErrCase {
    const char* text;
    int number;
  };
  const ErrCase errors[] = {
      {"2 3", kOtherError},          {"2e", kOtherError},     {"msin", kOtherError},
      {"pi(1)", kOtherError},        {"lg(8)", kOtherError},  {"1/0", kDivisionByZero},
      {"0^-1", kDivisionByZero},     {"1E308*10", kOverflow}, {"sinh(1000)", kOverflow},
      {"SQR(-1)", kInvalidArgument}, {"2=2", kOtherError},    {"2\\3", kOtherError},
  };
  for (const ErrCase& c : errors) {
    EXPECT_EQ(EvaluateExpression(c.text, m).error_number, c.number) << c.text;
  }
  // Deep nesting and over-long texts are refused, never a crash.
  EXPECT_EQ(
      EvaluateExpression(std::string(5000, '(') + "1" + std::string(5000, ')'), m).error_number,
      kOtherError);
  EXPECT_EQ(EvaluateExpression(std::string(kMaxEvaluatedLength - 1, '1') + "+1", m).error_number,
            kOtherError);
  EXPECT_EQ(*EvaluateExpression(std::string(40, '(') + "1" + std::string(40, ')'), m).value, 1);
}

// Whatever a selection can give is read: up to 1001 records of up to four characters each,
// nested as deep as its brackets and signs go; texts far beyond that are refused.
TEST(EvaluateExpression, LongAndDeepSelections) {
  MathObject m;
  m.set_constants();
  auto repeat = [](const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
  };
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {repeat("1+", 500) + "1", 501},
      {repeat("(", 500) + "1" + repeat(")", 500), 1},
      {repeat("SQR(", 500) + "1" + repeat(")", 500), 1},
      {repeat("-", 1000) + "1", 1},
      {"2^" + repeat("-", 999) + "1", 0.5},
      {repeat("(1+((1)/(2)))+", 500) + "0", 750},
      {repeat("((SQR(4))/(2))*", 500) + "1", 1},
      {repeat("-(", 1300) + "1" + repeat(")", 1300), 1},
      // The deepest text read: two levels for the whole and two for each bracket.
      {repeat("(", 2047) + "1" + repeat(")", 2047), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40) + "... (" + std::to_string(c.text.size()) + ")");
    const Evaluation e = EvaluateExpression(c.text, m);
    ASSERT_EQ(e.error_number, 0);
    ASSERT_TRUE(e.value.has_value());
    EXPECT_DOUBLE_EQ(*e.value, c.value);
  }
  for (const std::string& deeper :
       {repeat("(", 2048) + "1" + repeat(")", 2048), repeat("-", 4096) + "1",
        repeat("SQR(", 2048) + "1" + repeat(")", 2048)}) {
    EXPECT_EQ(EvaluateExpression(deeper, m).error_number, kOtherError) << deeper.size();
  }
}

TEST(NumberText, Forms) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {5, "5"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {-1.5e20, "-1.5E+20"},
      {1e100, "1E+100"},
      {0.0001, "0.0001"},
      {0.00015, "0.00015"},
      {0.000015, "1.5E-05"},
      {-1e-300, "-1E-300"},
      {30.000000000000004, "30"},
      {1e14, "100000000000000"},
      {0.1 + 0.2, "0.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.v), c.text) << c.v;
}

TEST(RoundToThousandths, HalfToEvenOnExactTiesOnly) {
  EXPECT_EQ(RoundToThousandths(0.0625), 0.062);  // exact tie, even
  EXPECT_EQ(RoundToThousandths(0.1875), 0.188);  // exact tie, even
  EXPECT_EQ(RoundToThousandths(2.0005), 2.001);  // stored a little above the tie
  EXPECT_EQ(RoundToThousandths(1.0005), 1.0);    // stored a little below the tie
  EXPECT_EQ(RoundToThousandths(-3.33333), -3.333);
  EXPECT_EQ(NumberText(RoundToThousandths(-0.0001)), "0");
  EXPECT_EQ(RoundToThousandths(1e20), 1e20);
}

TEST(PowerOfTenForms, Rules) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"10000", "1E+4"},  {"1200000", "12E+5"},   {"-50000", "-5E+4"},
      {"1000", "1000"},   {"10000.5", "10000.5"}, {"0.000123", "1.23E-4"},
      {"0.0005", "5E-4"}, {"0.001", "0.001"},     {"-0.000123", "-0.000123"},
      {"0", "0"},         {"1E+20", "1E+20"},
  };
  for (const auto& c : cases) EXPECT_EQ(PowerOfTenForms(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zembrin
