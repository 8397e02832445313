#include "calculator/notation_rewriter.h"

#include <deque>
#include <regex>
#include <vector>

#include "calculator/evaluator.h"

namespace zembrin {

namespace {

// The patterns, in the order the steps use them.
const char* const kProducts = R"(([0-9\.]+[epi]+))";
const char* const kPowerBracketTest1 =
    R"((lg[\^\@0-9\.epi\/\-\-]+[\(]|sin\^[0-9\.epi\/\-\-]+[\(]|pn\^[0-9\.epi\/\-\-]+[\(]|tg\^[0-9\.epi\/\-\-]+[\(]|cos\^[0-9\.epi\/\-\-]+[\(]))";
const char* const kPowerBracketTest2 =
    R"((lg[\^\@0-9\.epi\/\-\-][\.epi\/\^0-9]+[\(]|sin\^[0-9\.epi\/\-\-][\^0-9\.epi\/\-\-]+[\(]|pn\^[0-9\.epi\/\-\-][\.epi\/\^0-9]+[\(]|tg\^[0-9\.epi\/\-\-][\.epi\/\^0-9]+[\(]|cos\^[0-9\.epi\/\-\-][\^0-9\.epi\/\-\-]+[\(]))";
const char* const kPowerPlain =
    R"((lg[\^\@0-9\.epi\/\-][\^0-9\.epi\/\-]+|pn\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+|tg\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+|sin\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+|cos\^[0-9\.epi\/\-][\^0-9\.epi\/\-]+))";
const char* const kPowerBracketed =
    R"((lg[\^\@0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|pn\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|tg\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|sin\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+|cos\^[0-9\.epi\/\-][\.epi\/0-9\^\(\)\+\-\/\*]+))";
const char* const kRaised = R"((\^[0-9\^\.epi\/\-]+))";
const char* const kBareArgument =
    R"((tg[0-9\.epi\/\-\*\^]+|sin[0-9\.epi\/\-\*\^]+|cos[0-9\.epi\/\-\*\^]+))";
const char* const kLoweredBase = R"(([Lg]@[0-9\@\.\(\/epi]+))";
const char* const kNaturalLog = R"(([Ln][0-9\.\(\/epi]+))";
const char* const kLastBase = R"((L.+@[0-9e\(]))";
const char* const kBracketProduct = R"(([0-9\.]+[\(]+))";

const std::regex& Pattern(const char* source) {
  // One compiled matcher per pattern, made on first use; a deque keeps earlier ones in place.
  struct Entry {
    const char* source;
    std::regex rx;
  };
  static std::deque<Entry> cache;
  for (const Entry& e : cache) {
    if (e.source == source) return e.rx;
  }
  cache.push_back({source, std::regex(source, std::regex::ECMAScript | std::regex::icase)});
  return cache.back().rx;
}

// Every match, left to right and without overlap, in the text as it is now.
std::vector<std::string> Matches(const char* pattern, const std::string& text) {
  std::vector<std::string> out;
  const std::regex& rx = Pattern(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), rx); it != std::sregex_iterator();
       ++it) {
    out.push_back(it->str());
  }
  return out;
}

bool HasMatch(const char* pattern, const std::string& text) {
  return std::regex_search(text, Pattern(pattern));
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
  for (const std::string& m : Matches(kProducts, t)) {
    std::string r = m;
    ReplaceAll(r, "pi", "*pi");
    ReplaceAll(r, "e", "*e");
    ReplaceAll(t, m, r);
  }
}

void Step2PowersOfFunctions(std::string& t) {
  if (!HasMatch(kPowerBracketTest1, t) && !HasMatch(kPowerBracketTest2, t)) {
    for (const std::string& m : Matches(kPowerPlain, t)) ReplaceAll(t, m, Powered(m));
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
      ReplaceAll(t, m, Powered(m));
      if (!t.empty() && t.back() == '^') t.pop_back();
    } else {
      ReplaceAll(t, m, Powered(m.substr(0, cut)) + m.substr(cut));
    }
  }
}

void Step3Raised(std::string& t) {
  for (const std::string& m : Matches(kRaised, t)) ReplaceAll(t, m, "^" + Without(m, '^'));
  ReplaceAll(t, "(^", "(");
}

void Step4BareArguments(std::string& t) {
  for (const std::string& m : Matches(kBareArgument, t)) {
    std::string r = m;
    ReplaceAll(r, "sin", "sin(");
    ReplaceAll(r, "cos", "cos(");
    ReplaceAll(r, "tg", "tg(");
    ReplaceAll(t, m, r + ")");
  }
}

void Step5Inverses(std::string& t) {
  ReplaceAll(t, "a(sin", "(asin");
  ReplaceAll(t, "a(cos", "(acos");
  ReplaceAll(t, "a(tg", "(atg");
  ReplaceAll(t, "aco(tg", "(acotg");
  ReplaceAll(t, "co(tg", "(cotg");
}

void Step8BracketProducts(std::string& t) {
  for (const std::string& m : Matches(kBracketProduct, t)) {
    std::string r = m;
    ReplaceAll(r, "(", "*(");
    ReplaceAll(t, m, r);
  }
}

void Step9CleanUp(std::string& t) {
  ReplaceAll(t, "pn", "ln");
  ReplaceAll(t, ")(", ")*(");
  ReplaceAll(t, "(*(", "((");
  ReplaceAll(t, ")^+", ")+");
  ReplaceAll(t, ")^-", ")-");
  ReplaceAll(t, ")^*", ")*");
  ReplaceAll(t, ")^/", ")/");
}

}  // namespace

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  std::string out;
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

void ObrabotkaLog(std::string& t) {
  for (const std::string& m : Matches(kLoweredBase, t)) {
    if (m.find('(') != std::string::npos) continue;
    ReplaceAll(t, m, m + ")");
    ReplaceAll(t, "lg", "Lg");
  }
  for (const std::string& m : Matches(kNaturalLog, t)) {
    if (m.find('(') != std::string::npos) continue;
    ReplaceAll(t, m, m + ")");
    ReplaceAll(t, "ln", "Ln");
    ReplaceAll(t, "Ln", "Ln(");
  }
  for (const std::string& m : Matches(kLastBase, t)) {
    std::string r = Without(m, '@');
    ReplaceAll(r, "Lg", "");
    ReplaceAll(t, m, "Lg(" + r + ",");
    ReplaceAll(t, ",(", ",");
  }
}

void RewriteNotation(std::string& text, const std::function<void(const std::string&)>& after_pass) {
  if (text.size() <= kMaxExpressionLength) ReplaceAll(text, "ln", "pn");
  for (int pass = 1; pass <= 5; ++pass) {
    // Rewriting may lengthen the text; the matcher never sees a text longer than the limit.
    if (text.size() <= kMaxExpressionLength) {
      Step1Products(text);
      Step2PowersOfFunctions(text);
      Step3Raised(text);
      Step4BareArguments(text);
      Step5Inverses(text);
      ObrabotkaLog(text);
      ReplaceAll(text, "lg", "");
      Step8BracketProducts(text);
      Step9CleanUp(text);
    }
    if (after_pass) after_pass(text);
  }
}

}  // namespace zembrin
