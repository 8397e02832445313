#include "calculator/notation_rewriter.h"

#include <deque>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "calculator/evaluator.h"
#include "calculator/notation_patterns.h"

namespace zembrin {

namespace {

// Rewriting may lengthen the text, and a pass may lengthen it many times over (every repeat of a
// match is replaced each time the match is met). Every replacement is checked: a text that grows
// beyond this stops the rewriting.
constexpr std::size_t kMaxRewrittenLength = 4 * kMaxExpressionLength;

struct OverGrown {};

const TextPattern& Pattern(std::string_view source) {
  // One matcher per pattern, made on first use; a deque keeps earlier ones in place.
  struct Entry {
    const char* source;
    TextPattern pattern;
  };
  static std::deque<Entry> cache;
  for (const Entry& e : cache) {
    if (e.source == source.data()) return e.pattern;
  }
  cache.push_back({source.data(), TextPattern(source)});
  return cache.back().pattern;
}

// Every match, left to right and without overlap, in the text as it is now.
std::vector<std::string> Matches(std::string_view pattern, const std::string& text) {
  return Pattern(pattern).Matches(text);
}

bool HasMatch(std::string_view pattern, const std::string& text) {
  return Pattern(pattern).Found(text);
}

// A replacement of the rewriting: the text may not outgrow kMaxRewrittenLength. True when the
// text held `from`.
bool Replace(std::string& text, const std::string& from, const std::string& to) {
  const bool found = ReplaceAll(text, from, to);
  if (text.size() > kMaxRewrittenLength) throw OverGrown{};
  return found;
}

// Replaces every match in turn by what `by` makes of it. A match that the text does not hold,
// or that stays as it is, changes nothing, and until a replacement changes the text the same
// match changes nothing again: its repeats are passed over without searching the text, which
// keeps a long text of one repeated match from being searched and copied once for every repeat.
template <class By>
void ReplaceEachMatch(std::string& text, const std::vector<std::string>& matches, By by) {
  std::unordered_set<std::string_view> unchanging;
  for (const std::string& m : matches) {
    if (unchanging.contains(m)) continue;
    const std::string r = by(m);
    if (r != m && Replace(text, m, r)) {
      unchanging.clear();
    } else {
      unchanging.insert(m);
    }
  }
}

std::string Without(std::string s, char c) {
  std::erase(s, c);
  return s;
}

struct Split {
  std::string base;
  std::string exponent;
};

// The raised characters from the first "^" on go to the exponent, the rest, less their "^"
// marks, stay in the base: sin^230 is sin30 and 2.
Split SplitPower(const std::string& s) {
  Split out;
  std::size_t pos = 0;
  for (std::size_t k = 2; k <= s.size(); ++k) {
    const char c = s[k - 1];
    const char b = s[k - 2];
    if (b == '^' && (pos == 0 || k - pos == 2)) {
      out.exponent += c;
      pos = k;
    } else {
      out.base += c;
      if (pos == 0 || k - pos == 2) out.base = Without(out.base, '^');
    }
  }
  out.base = s.substr(0, s.empty() ? 0 : 1) + out.base;
  return out;
}

std::string Powered(const std::string& s) {
  const Split sp = SplitPower(s);
  return "(" + sp.base + ")^" + sp.exponent;
}

void Step1Products(std::string& t) {
  ReplaceEachMatch(t, Matches(kProducts, t), [](const std::string& m) {
    std::string r = m;
    Replace(r, "pi", "*pi");
    Replace(r, "e", "*e");
    return r;
  });
}

void Step2PowersOfFunctions(std::string& t) {
  if (!HasMatch(kPowerBracketTest1, t) && !HasMatch(kPowerBracketTest2, t)) {
    ReplaceEachMatch(t, Matches(kPowerPlain, t), Powered);
    return;
  }
  for (const std::string& m : Matches(kPowerBracketed, t)) {
    std::size_t cut = 0;
    std::size_t opens = 0;
    std::size_t closes = 0;
    for (std::size_t k = 1; k <= m.size(); ++k) {
      if (m[k - 1] == '(') ++opens;
      if (m[k - 1] == ')') ++closes;
      if (opens >= 1 && closes == opens) {
        cut = k;
        break;
      }
    }
    if (cut == m.size()) {
      Replace(t, m, Powered(m));
      if (!t.empty() && t.back() == '^') t.pop_back();
    } else {
      Replace(t, m, Powered(m.substr(0, cut)) + m.substr(cut));
    }
  }
}

void Step3Raised(std::string& t) {
  ReplaceEachMatch(t, Matches(kRaised, t),
                   [](const std::string& m) { return "^" + Without(m, '^'); });
  Replace(t, "(^", "(");
}

void Step4BareArguments(std::string& t) {
  ReplaceEachMatch(t, Matches(kBareArgument, t), [](const std::string& m) {
    std::string r = m;
    Replace(r, "sin", "sin(");
    Replace(r, "cos", "cos(");
    Replace(r, "tg", "tg(");
    return r + ")";
  });
}

void Step5Inverses(std::string& t) {
  static constexpr TextReplacement kInverses[] = {
      {"a(sin", "(asin"}, {"a(cos", "(acos"}, {"a(tg", "(atg"}, {"aco(tg", "(acotg"},
      {"co(tg", "(cotg"}};
  for (const TextReplacement& r : kInverses) Replace(t, r.from, r.to);
}

void Step8BracketProducts(std::string& t) {
  ReplaceEachMatch(t, Matches(kBracketProduct, t), [](const std::string& m) {
    std::string r = m;
    Replace(r, "(", "*(");
    return r;
  });
}

void Step9CleanUp(std::string& t) {
  static constexpr TextReplacement kCleanUp[] = {
      {"pn", "ln"},  {")(", ")*("}, {"(*(", "(("}, {")^+", ")+"},
      {")^-", ")-"}, {")^*", ")*"}, {")^/", ")/"}};
  for (const TextReplacement& r : kCleanUp) Replace(t, r.from, r.to);
}

}  // namespace

bool ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return false;
  std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  std::string out;
  std::size_t start = 0;
  for (; at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
  return true;
}

void ReplaceAll(std::string& text, std::span<const TextReplacement> in_order) {
  for (const TextReplacement& r : in_order) ReplaceAll(text, r.from, r.to);
}

namespace {

void ObrabotkaLogSteps(std::string& t) {
  for (const std::string& m : Matches(kLoweredBase, t)) {
    if (m.find('(') != std::string::npos) continue;
    Replace(t, m, m + ")");
    Replace(t, "lg", "Lg");
  }
  for (const std::string& m : Matches(kNaturalLog, t)) {
    if (m.find('(') != std::string::npos) continue;
    Replace(t, m, m + ")");
    Replace(t, "ln", "Ln");
    Replace(t, "Ln", "Ln(");
  }
  for (const std::string& m : Matches(kLastBase, t)) {
    std::string r = Without(m, '@');
    Replace(r, "Lg", "");
    Replace(t, m, "Lg(" + r + ",");
    Replace(t, ",(", ",");
  }
}

void Pass(std::string& text) {
  Step1Products(text);
  Step2PowersOfFunctions(text);
  Step3Raised(text);
  Step4BareArguments(text);
  Step5Inverses(text);
  ObrabotkaLogSteps(text);
  Replace(text, "lg", "");
  Step8BracketProducts(text);
  Step9CleanUp(text);
}

}  // namespace

bool RewriteNotation(std::string& text,
                     const std::function<void(const std::string&)>& after_pass) {
  bool whole = text.size() <= kMaxExpressionLength;
  if (whole) ReplaceAll(text, "ln", "pn");
  for (int pass = 1; pass <= 5; ++pass) {
    // The passes stop at a text that is, or has grown, too long; it stays as the last whole
    // pass left it.
    if (whole && text.size() > kMaxExpressionLength) whole = false;
    if (whole) {
      const std::string before = text;
      try {
        Pass(text);
      } catch (const OverGrown&) {
        text = before;
        whole = false;
      }
    }
    if (after_pass) after_pass(text);
  }
  return whole;
}

}  // namespace zembrin
