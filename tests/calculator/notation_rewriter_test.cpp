#include "calculator/notation_rewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/evaluator.h"

namespace zembrin {
namespace {

std::string Rewritten(std::string text) {
  RewriteNotation(text);
  return text;
}

TEST(RewriteNotation, WorkedExamples) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"2^1^0", "2^10"},
      {"2^1^0+1^-^1^0", "2^10+1^-10"},
      {"5^-^2", "5^-2"},
      {"(2+3)^1^0", "(2+3)^10"},
      {"2pi", "2*pi"},
      {"sin2pi", "sin(2*pi)"},
      {"sin30", "sin(30)"},
      {"cotg45", "cotg(45)"},
      {"sin^230", "(sin(30))^2"},
      {"2sin^230", "2*(sin(30))^2"},
      {"sin^2(30)", "(sin(30))^2"},
      {"cos^2(60)+sin^2(60)", "(cos(60))^2+(sin(60))^2"},
      {"asin^20.5", "(asin(0.5))^2"},
      {"lg@2(8)", "(Lg(2,8))"},
      {"lg@28+1", "(Lg(2,8))+1"},
      {"2(3+1)", "2*(3+1)"},
      {"(2+1)(3)", "(2+1)*(3)"},
      {"ln(5)", "ln(5)"},
      // Edge cases of the notation.
      {"", ""},
      {"2+3*4", "2+3*4"},
      {"2PI", "2PI"},
      {"2sin30", "2sin(30)"},
      {"lg5", "5"},
      {"sin30-1", "sin(30-1)"},
      // The forms the evaluator cannot read, kept as the steps give them.
      {"lg@28", "(Lg(2,8))^"},
      {"ln5", "Ln(5))"},
      {"lg@1@0(100)", "()^Lg(10,100)"},
      {"lg25", "(25)^"},
  };
  for (const auto& c : cases) EXPECT_EQ(Rewritten(c.in), c.out) << c.in;
}

TEST(RewriteNotation, EveryPassReported) {
  std::vector<std::string> seen;
  std::string text = "sin^230";
  RewriteNotation(text, [&](const std::string& t) { seen.push_back(t); });
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], "(sin(30))^2");
  EXPECT_EQ(seen[4], text);
}

TEST(ReplaceAll, PlainCaseExactWithoutOverlap) {
  const struct {
    const char* text;
    const char* from;
    const char* to;
    const char* out;
  } cases[] = {
      {"aaa", "aa", "b", "ba"},        {"lgLG", "lg", "", "LG"},    {"abc", "", "x", "abc"},
      {"pipi", "pi", "*pi", "*pi*pi"}, {"e^e", "e", "*e", "*e^*e"},
  };
  for (const auto& c : cases) {
    std::string t = c.text;
    ReplaceAll(t, c.from, c.to);
    EXPECT_EQ(t, c.out) << c.text;
  }
}

// The matcher runs on long selections without running out of stack; longer texts pass unchanged.
TEST(RewriteNotation, LongTextsAreSafe) {
  // One match as long as the text: the deepest the matcher goes.
  std::string worst = "lg@" + std::string(kMaxExpressionLength - 3, '2');
  EXPECT_EQ(Rewritten(worst), "(Lg(2," + std::string(kMaxExpressionLength - 4, '2') + "))^");
  std::string digits(kMaxExpressionLength, '7');
  EXPECT_EQ(Rewritten(digits), digits);
  std::string over(kMaxExpressionLength + 1, '1');
  over[0] = 'l';
  over[1] = 'n';
  EXPECT_EQ(Rewritten(over), over);
}

}  // namespace
}  // namespace zembrin
