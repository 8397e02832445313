// Arbitrary text through the calculator: lower-casing, the notation rewriter, the name
// replacements and the evaluator, in degrees and radians, with and without rounding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calculator/evaluator.h"
#include "calculator/notation_rewriter.h"
#include "calculator/calculator_channel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zembrin;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TextBox text1;
  OptionList gradusi;
  gradusi.Items = {"rad", "deg"};
  CheckBox check1{1};
  Calculator calc(text1, gradusi, check1, nullptr);
  calc.InitEvaluator();
  for (int unit = 0; unit <= 1; ++unit) {
    gradusi.SetListIndex(unit);
    check1.SetValue(unit);
    calc.comp.SetText(text);
    calc.RRavno2();
  }
  MathObject math;
  math.set_constants();
  (void)EvaluateExpression(text, math);
  std::string raw = text;
  RewriteNotation(raw);
  return 0;
}
