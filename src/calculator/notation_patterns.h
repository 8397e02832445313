// The notation rewriter's patterns and their matcher. The patterns are written in the standard
// regular-expression syntax and matched with case ignored, left to right and without overlap, as
// that syntax's greedy backtracking matcher would match them. They use only one group of
// alternatives, each a sequence of characters, character classes and "." with or without "+", so
// the matcher decides each match by a table over the text instead of by backtracking: its time and
// memory grow linearly with the text, and no text can exhaust the stack.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace zembrin {

// The patterns, in the order the steps use them.
inline constexpr std::string_view kProducts = R"(([0-9\.]+[epi]+))";
inline constexpr std::string_view kPowerBracketTest1 =
    R"((lg[\^\@0-9\.epi\/\-\-]+[\(]|sin\^[0-9\.epi\/\-\-]+[\(]|pn\^[0-9\.epi\/\-\-]+[\(]|tg\^[0-9\.epi\/\-\-]+[\(]|cos\^[0-9\.epi\/\-\-]+[\(]))";
inline constexpr std::string_view kPowerBracketTest2 =
    R"((lg[\^\@0-9\.epi\/\-\-][\.epi\/\^0-9]+[\(]|sin\^[0-9\.epi\/\-\-][\^0-9\.epi\/\-\-]+[\(]|pn\^[0-9\.epi\/\-\-][\.epi\/\^0-9]+[\(]|tg\^[0-9\.epi\/\-\-][\.epi\/\^0-9]+[\(]|cos\^[0-9\.epi\/\-\-][\^0-9\.epi\/\-\-]+[\(]))";
inline constexpr std::string_view kPowerPlain =
    R"((lg[\^\@0-9\.epi\/\-][\^0-9\.epi\/\-]+|pn\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+|tg\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+|sin\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+|cos\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+))";
inline constexpr std::string_view kPowerBracketed =
    R"((lg[\^\@0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|pn\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|tg\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|sin\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|cos\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+))";
inline constexpr std::string_view kRaised = R"((\^[0-9\^\.epi\/\-]+))";
inline constexpr std::string_view kBareArgument =
    R"((tg[0-9\.epi\/\-\*\^]+|sin[0-9\.epi\/\-\*\^]+|cos[0-9\.epi\/\-\*\^]+))";
inline constexpr std::string_view kLoweredBase = R"(([Lg]@[0-9\@\.\(\/epi]+))";
inline constexpr std::string_view kNaturalLog = R"(([Ln][0-9\.\(\/epi]+))";
inline constexpr std::string_view kLastBase = R"((L.+@[0-9e\(]))";
inline constexpr std::string_view kBracketProduct = R"(([0-9\.]+[\(]+))";

class TextPattern {
 public:
  // Reads a pattern of the form above: one group of alternatives; a backslash takes the next
  // character literally; "[...]" a class with ranges; "." any character but CR and LF.
  explicit TextPattern(std::string_view source);

  // Every match, left to right and without overlap.
  std::vector<std::string> Matches(std::string_view text) const;
  // Whether the text holds a match.
  bool Found(std::string_view text) const;

 private:
  struct Element {
    std::bitset<256> chars;
    bool repeated = false;  // "+": one or more
  };
  using Sequence = std::vector<Element>;

  // For every alternative, where in the text each of its tails can match.
  struct Table;
  Table Build(std::string_view text) const;
  // The end of the match that starts at `start`, or npos; the alternatives in order.
  std::size_t MatchAt(const Table& table, std::size_t start) const;

  std::vector<Sequence> alternatives_;
};

}  // namespace zembrin
