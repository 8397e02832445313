// The calculator channel's evaluator side: the hidden boxes comp, Text12, Label66 and Label55,
// the math object, and RRavno2, which reads comp, rewrites it, names the math object's members,
// evaluates it and leaves the formatted result in Text12 or a failure message in Label55.
#pragma once

#include <functional>
#include <string>

#include "calculator/evaluator.h"
#include "platform/toolkit/controls.h"

namespace zembrin {

class Calculator {
 public:
  // `Text1` receives the rewritten expression after every pass; `Gradusi` and `Check1` are the
  // result bar's angle unit and "Round" box; `board_to_front` brings the board window to the
  // front.
  Calculator(TextBox& Text1, const OptionList& Gradusi, const CheckBox& Check1,
             std::function<void()> board_to_front);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // The hidden panel Frame3.
  TextBox comp{"2+"};
  TextBox Text12;
  Label Label66;  // the MathErrorCode
  Label Label55;  // the failure message
  TextBox Text19{"2^1^0+1^-^1^0"};
  TextBox Text20;
  Button Command37;  // rewrites Text19 into Text20
  Button Command11;  // "=": evaluates

  std::string ExpressionText;
  MathObject Math;

  // Once, at start-up: the math object's constants.
  void InitEvaluator();
  void RRavno2();
  // The rewriter on ExpressionText, writing Text1 and Text19 after every pass; false when the
  // text was or grew too long to rewrite.
  bool RewriteNotation();

 private:
  TextBox& text1_;
  const OptionList& gradusi_;
  const CheckBox& check1_;
  std::function<void()> board_to_front_;
};

}  // namespace zembrin
