#include "calculator/notation_rewriter.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "calculator/evaluator.h"
#include "calculator/notation_patterns.h"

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

// Texts that a pass lengthens many times over (each repeat of a match is replaced every time the
// match is met) stop the rewriting at once; a long selection of them once overflowed the stack
// of the matcher and took seconds.
TEST(RewriteNotation, OverGrownTextsStop) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // Counts in thousandths of the longest text read.
  auto per_mille = [](int n) { return static_cast<int>(kMaxExpressionLength) * n / 1000; };
  const struct {
    std::string text;
    bool whole;
  } cases[] = {
      {"l1" + repeat("n1", per_mille(200)), false},
      {"l1" + repeat("n1", per_mille(150)), false},
      {"l1" + repeat("n1", per_mille(499)), false},
      {repeat("n1", per_mille(500)), false},
      {repeat("n1", per_mille(200)), false},
      {repeat("sin1", per_mille(250)), false},
      {repeat("2^", per_mille(500)), true},
      {"l1" + repeat("n1", 10), true},
      {repeat("(", per_mille(1000)), true},
      {repeat("l", per_mille(1000) - 3) + "@1", false},
      {repeat("l", per_mille(500)) + "@1", true},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    int passes = 0;
    const bool whole = RewriteNotation(text, [&](const std::string&) { ++passes; });
    SCOPED_TRACE(c.text.substr(0, 20) + "... (" + std::to_string(c.text.size()) + ")");
    EXPECT_EQ(whole, c.whole);
    EXPECT_EQ(passes, 5);
    // A stopped text stays as the last whole pass left it, never longer than the rewriting allows.
    EXPECT_LE(text.size(), 4 * kMaxExpressionLength);
  }
  std::string over(kMaxExpressionLength + 1, '1');
  EXPECT_FALSE(RewriteNotation(over));
  std::string ordinary = "sin^230";
  EXPECT_TRUE(RewriteNotation(ordinary));
}

// The patterns match exactly as the standard greedy backtracking matcher with case ignored: every
// match, left to right and without overlap, on texts made of the notation's characters.
TEST(TextPattern, MatchesAsTheStandardMatcher) {
  const std::string_view patterns[] = {
      kProducts, kPowerBracketTest1, kPowerBracketTest2, kPowerPlain, kPowerBracketed, kRaised,
      kBareArgument, kLoweredBase, kNaturalLog, kLastBase, kBracketProduct};
  const std::string alphabet = "0123456789.eEpPiI^@()/-+*lLgGsincotpnaxX,\r\n ";
  std::mt19937 random(20240611);
  std::vector<std::string> texts = {"", "lg@2(8)", "sin^2(30)", "L1@2@3", "lg@1@0(100)",
                                    "asin^20.5", "2PIe3.e(((", "Lx\n@2L@e", "cos^2(60)+sin^2(60)"};
  for (int i = 0; i < 3000; ++i) {
    std::string t(random() % 40, ' ');
    for (char& c : t) c = alphabet[random() % alphabet.size()];
    texts.push_back(t);
  }
  for (const std::string_view source : patterns) {
    const TextPattern pattern(source);
    const std::regex rx(std::string(source), std::regex::ECMAScript | std::regex::icase);
    for (const std::string& t : texts) {
      std::vector<std::string> expected;
      for (auto it = std::sregex_iterator(t.begin(), t.end(), rx); it != std::sregex_iterator();
           ++it) {
        expected.push_back(it->str());
      }
      EXPECT_EQ(pattern.Matches(t), expected) << source << " on " << t;
      EXPECT_EQ(pattern.Found(t), !expected.empty()) << source << " on " << t;
    }
  }
}

// A match as long as the text is found in time and memory proportional to the text.
TEST(TextPattern, LongTexts) {
  const TextPattern last_base(kLastBase);
  std::string text = "L" + std::string(200000, 'x') + "@2";
  EXPECT_EQ(last_base.Matches(text), std::vector<std::string>{text});
  const TextPattern products(kProducts);
  EXPECT_EQ(products.Matches(std::string(200000, '1')), std::vector<std::string>{});
}

}  // namespace
}  // namespace zembrin
