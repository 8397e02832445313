/*
 * Computes the value of an expression text and formats numbers as result texts. EvaluateExpression
 * has Parser build a tree from the whole text, then Computer walks that tree, taking constants,
 * variables and functions from the caller's MathObject. Errors travel in two ways: an EvalFailure
 * stops the evaluation and becomes its error number, while several math members write a code to
 * the sink, return 0 and let the computation go on. The MathObject keeps its state between
 * evaluations, and its constants must be set before the angle functions are used. The number
 * helpers at the end work independently of the tree.
 */
#include "calculator/evaluator.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zembrin {

// ---------------------------------------------------------------------------------------------
// The math object.

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.71828182845905;
// The constant for pi has fifteen digits, so its sine is about 3e-15 rather than 0. Results this
// close to such a value count as exactly 0.
constexpr double kZeroBand = 1e-11;

// The value written with fourteen decimals and read back.
double FourteenDecimals(double v) {
  std::array<char, 64> buf{};
  std::snprintf(buf.data(), buf.size(), "%.14f", v);
  return std::strtod(buf.data(), nullptr);
}
}  // namespace

void MathObject::SetCode(const char* code) {
  if (code_sink != nullptr) *code_sink = code;
}

// Both members start at 0. Without this call asin(1) would give 0, and an angle in radians would
// be divided by a turn of length 0.
void MathObject::set_constants() {
  pi = kPi;
  e = kE;
}

void MathObject::set_variable(double value) {
  X = value;
  // The other members set error but do not reset it, so it stays until the next variable is set.
  error = 0;
}

double MathObject::sqrt(double p) {
  if (p >= 0) return std::sqrt(p);
  // Sets error without writing a code, and returns 0. The expression's SQR is a separate function
  // that stops the evaluation on a negative argument.
  error = 4;
  return 0;
}

double MathObject::frac(double p) { return p - std::floor(p); }

// The ends -1 and 1 are handled apart because the divisor would be 0 there. The result is in
// radians whichever angle unit is chosen.
double MathObject::asin(double p) {
  if (p > -1 && p < 1) return std::atan(p / std::sqrt(1 - p * p));
  if (p == -1) return -pi * 0.5;
  if (p == 1) return pi * 0.5;
  SetCode("5");
  error = 5;
  return 0;
}

double MathObject::acos(double p) {
  if (p > 0 && p <= 1) return std::atan(std::sqrt(1 - p * p) / p);
  // The arc tangent of a negative quotient is negative, so pi is added to reach the second
  // quadrant: for -0.5 it gives -1.0472 + 3.1416 = 2.0944. Zero has its own case because p is the
  // divisor.
  if (p >= -1 && p < 0) return std::atan(std::sqrt(1 - p * p) / p) + pi;
  if (p == 0) return pi / 2;
  SetCode("6");
  error = 6;
  return 0;
}

double MathObject::atan(double p) { return std::atan(p); }
double MathObject::sinh(double p) { return (std::exp(p) - std::exp(-p)) / 2; }
double MathObject::cosh(double p) { return (std::exp(p) + std::exp(-p)) / 2; }
double MathObject::tanh(double p) {
  return (std::exp(p) - std::exp(-p)) / (std::exp(p) + std::exp(-p));
}

double MathObject::Ln(double p) {
  if (p <= 0 || std::isnan(p)) {
    SetCode("3");
    return 0;
  }
  return std::log(p);
}

// The base comes first: Lg(2, 8) is 3. A base or argument that is not positive gives code 3 and
// the value 0.
double MathObject::Lg(double base, double p) {
  if (p <= 0 || base <= 0 || std::isnan(p) || std::isnan(base)) {
    SetCode("3");
    return 0;
  }
  const double divisor = std::log(base);
  if (divisor == 0) SetCode("3");  // base 1: the quotient is not a finite number
  return std::log(p) / divisor;
}

// 450 degrees gives q = 1.25, pk = 1, pNovo = 90 and pr = pi / 2. Exactly one turn and negative
// angles are left unreduced, as q must exceed 1. The three intermediate values stay in the
// members, where an expression can read them by name.
double MathObject::Reduced(double p) {
  const bool degrees = Degrees && Degrees();
  const double turn = degrees ? 360 : 2 * pi;
  const double q = p / turn;
  pk = q > 1 ? std::floor(q) : 0;
  pNovo = p - pk * turn;
  pr = degrees ? (pi / 180) * pNovo : pNovo;
  return pr;
}

double MathObject::MSIN(double p) {
  const double s = std::sin(Reduced(p));
  if (std::fabs(std::fabs(s) - std::fabs(std::sin(pi))) < kZeroBand) return 0;
  return FourteenDecimals(s);
}

double MathObject::MCOS(double p) {
  const double c = std::cos(Reduced(p));
  if (std::fabs(std::fabs(c) - std::fabs(std::cos(pi / 2))) < kZeroBand) return 0;
  return FourteenDecimals(c);
}

double MathObject::MTAN(double p) {
  // The exact comparison with 0 works because MCOS returns a plain 0 within the zero band. At 90
  // degrees this writes code 1 and returns 0 instead of dividing.
  if (MCOS(p) == 0) {
    SetCode("1");
    return 0;
  }
  const double c = MCOS(p);
  return MSIN(p) / c;
}

double MathObject::MCOTAN(double p) {
  if (MSIN(p) == 0) {
    SetCode("2");
    return 0;
  }
  const double s = MSIN(p);
  return MCOS(p) / s;
}

// ---------------------------------------------------------------------------------------------
// The evaluator: the text is read into a tree first, then computed.

namespace {

// Thrown by the reading and by the computing, and caught in EvaluateExpression, which returns the
// number to its caller.
struct EvalFailure {
  int number;
};

// The deepest the reading goes: each bracket takes two levels, each sign one. A selection's
// expression needs about a thousand at most (one bracket or sign per record); the limit keeps
// the recursion of the reading, computing and freeing of the tree within a few megabytes of
// stack, also under the sanitizers.
constexpr int kMaxNesting = 4096;

// The kind decides which fields count: number for Number, name for Name and Call, op for Binary.
// Binary has two kids, Negate and Plus one, and Call one for each argument. A parent owns its
// kids.
struct Node {
  enum class Kind { Number, Name, Call, Negate, Plus, Binary };
  Kind kind = Kind::Number;
  double number = 0;
  std::string name;  // lower case
  char op = 0;
  std::vector<std::unique_ptr<Node>> kids;
};
using NodePtr = std::unique_ptr<Node>;

NodePtr MakeNode(Node::Kind kind) {
  auto n = std::make_unique<Node>();
  n->kind = kind;
  return n;
}

// Recursive descent with one method per grammar rule, each leaving pos_ behind what it has read.
// It keeps a view of the text, which must live as long as the parser; the tree copies its names
// and so does not depend on either.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  // The whole text; an empty text gives no tree.
  NodePtr Parse() {
    SkipBlanks();
    if (pos_ == s_.size()) return nullptr;
    NodePtr n = Expression();
    SkipBlanks();
    // Text left over after a complete expression is an error, as in "2 3" or "2)".
    if (pos_ != s_.size()) Fail();
    return n;
  }

 private:
  [[noreturn]] static void Fail() { throw EvalFailure{kOtherError}; }

  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  // Moves past blanks and returns a null character at the end of the text, which matches no token
  // and so ends the loops of the callers.
  char Peek() {
    SkipBlanks();
    return pos_ < s_.size() ? s_[pos_] : '\0';
  }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  struct Depth {
    explicit Depth(int& d) : d_(d) {
      // If this throws, the destructor does not run and the count stays raised. That does not
      // matter, since the failure ends the whole reading.
      if (++d_ > kMaxNesting) Fail();
    }
    ~Depth() { --d_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    int& d_;
  };

  static NodePtr Binary(char op, NodePtr a, NodePtr b) {
    NodePtr n = MakeNode(Node::Kind::Binary);
    n->op = op;
    n->kids.push_back(std::move(a));
    n->kids.push_back(std::move(b));
    return n;
  }
  static NodePtr Unary(char sign, NodePtr operand) {
    NodePtr n = MakeNode(sign == '-' ? Node::Kind::Negate : Node::Kind::Plus);
    n->kids.push_back(std::move(operand));
    return n;
  }

  // expression := term { ("+" | "-") term }
  NodePtr Expression() {
    Depth guard(depth_);
    NodePtr n = Term();
    for (char c = Peek(); c == '+' || c == '-'; c = Peek()) {
      ++pos_;
      n = Binary(c, std::move(n), Term());
    }
    return n;
  }

  // term := signed { ("*" | "/") signed }
  NodePtr Term() {
    NodePtr n = Signed();
    for (char c = Peek(); c == '*' || c == '/'; c = Peek()) {
      ++pos_;
      // The right operand may carry a sign, so 2*-3 is accepted, and the sign takes the whole
      // power: 2*-3^2 is -18.
      n = Binary(c, std::move(n), Signed());
    }
    return n;
  }

  // signed := ("-" | "+") signed | power
  NodePtr Signed() {
    Depth guard(depth_);
    const char c = Peek();
    if (c == '-' || c == '+') {
      ++pos_;
      return Unary(c, Signed());
    }
    return Power();
  }

  // power := primary { "^" exponent }
  NodePtr Power() {
    NodePtr n = Primary();
    while (Eat('^')) n = Binary('^', std::move(n), Exponent());
    return n;
  }

  // exponent := ("-" | "+") exponent | primary
  NodePtr Exponent() {
    Depth guard(depth_);
    const char c = Peek();
    if (c == '-' || c == '+') {
      ++pos_;
      return Unary(c, Exponent());
    }
    return Primary();
  }

  // primary := number | name [ "(" [ arguments ] ")" ] | "(" expression ")"
  NodePtr Primary() {
    const char c = Peek();
    if (IsDigit(c) || c == '.') return Number();
    if (IsLetter(c)) return Name();
    if (Eat('(')) {
      NodePtr n = Expression();
      if (!Eat(')')) Fail();
      return n;
    }
    // Also reached when the text ends where an operand is due, as in "2+".
    Fail();
  }

  // number := digits [ "." [ digits ] ] [ exponent-part ] | "." digits [ exponent-part ]
  NodePtr Number() {
    const std::size_t start = pos_;
    std::size_t digits = 0;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_, ++digits;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_, ++digits;
    }
    if (digits == 0) Fail();
    // An exponent part only when digits follow the letter and its sign.
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      // In 2e3 the exponent is taken and the value is 2000. In "2e" pos_ stays before the letter,
      // which then counts as leftover text and fails, since there is no implied multiplication.
      std::size_t q = pos_ + 1;
      if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
      if (q < s_.size() && IsDigit(s_[q])) {
        pos_ = q;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
      }
    }
    NodePtr n = MakeNode(Node::Kind::Number);
    // strtod needs a terminated string, which a view does not give. A literal such as 1e400 fails
    // with overflow while the text is still being read, before anything is computed.
    const std::string literal(s_.substr(start, pos_ - start));
    n->number = std::strtod(literal.c_str(), nullptr);
    if (!std::isfinite(n->number)) throw EvalFailure{kOverflow};
    return n;
  }

  // name [ "(" [ arguments ] ")" ]
  NodePtr Name() {
    std::string name;
    while (pos_ < s_.size() && (IsLetter(s_[pos_]) || IsDigit(s_[pos_]) || s_[pos_] == '_')) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(s_[pos_])));
      ++pos_;
    }
    // Blanks may stand between the name and its bracket. Whether the name exists is not checked
    // here but when the tree is computed.
    if (!Eat('(')) {
      NodePtr n = MakeNode(Node::Kind::Name);
      n->name = std::move(name);
      return n;
    }
    NodePtr n = MakeNode(Node::Kind::Call);
    n->name = std::move(name);
    if (!Eat(')')) {
      do {
        n->kids.push_back(Expression());
      } while (Eat(','));
      if (!Eat(')')) Fail();
    }
    return n;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

// A value of the script: a number, or Empty (the result of a procedure), which counts as 0 in
// arithmetic.
struct Value {
  double number = 0;
  bool empty = false;
};

// Walks the tree and works directly on the caller's MathObject, so changes made before a failure
// remain.
class Computer {
 public:
  explicit Computer(MathObject& math) : m_(math) {}

  Value Compute(const Node& n) {
    switch (n.kind) {
      case Node::Kind::Number:
        return {n.number};
      case Node::Kind::Name:
        return NameValue(n.name);
      case Node::Kind::Call:
        return Call(n);
      case Node::Kind::Negate:
        return {-Compute(*n.kids[0]).number};
      case Node::Kind::Plus:
        return {Compute(*n.kids[0]).number};
      case Node::Kind::Binary:
        break;
    }
    // The left side is computed first, which matters for members that change state:
    // set_variable(3)+x gives 0 + 3 = 3.
    const double a = Compute(*n.kids[0]).number;
    const double b = Compute(*n.kids[1]).number;
    return {Arithmetic(n.op, a, b)};
  }

 private:
  static double Checked(double r, double a, double b) {
    // Overflow is reported just when finite operands give a result that is not finite. An infinity
    // from Lg with base 1 passes through: lg(1,2)+1 stays infinite.
    if (!std::isfinite(r) && std::isfinite(a) && std::isfinite(b)) throw EvalFailure{kOverflow};
    return r;
  }

  static double Arithmetic(char op, double a, double b) {
    switch (op) {
      case '+':
        return Checked(a + b, a, b);
      case '-':
        return Checked(a - b, a, b);
      case '*':
        return Checked(a * b, a, b);
      case '/':
        // 0/0 is reported as overflow, and another number divided by 0 as division by zero.
        if (b == 0) throw EvalFailure{a == 0 ? kOverflow : kDivisionByZero};
        return Checked(a / b, a, b);
      default:  // '^'
        // A negative base needs a whole exponent: (-2)^3 is -8, while (-8)^0.5 fails.
        if (a < 0 && std::isfinite(b) && b != std::floor(b)) throw EvalFailure{kInvalidArgument};
        if (a == 0 && b < 0) throw EvalFailure{kDivisionByZero};
        return Checked(std::pow(a, b), a, b);
    }
  }

  Value NameValue(const std::string& name) {
    if (name == "pi") return {m_.pi};
    if (name == "e") return {m_.e};
    if (name == "x") return {m_.X};
    if (name == "error") return {static_cast<double>(m_.error)};
    if (name == "flagdeg") return {static_cast<double>(m_.FlagDeg)};
    if (name == "pk") return {m_.pk};
    if (name == "pnovo") return {m_.pNovo};
    if (name == "pr") return {m_.pr};
    if (name == "ntan") return {m_.NTAN};
    // A procedure may be named without brackets. Its Empty result shows just when it is the whole
    // expression; within arithmetic it counts as 0.
    if (name == "set_constants") {
      m_.set_constants();
      return {0, true};
    }
    throw EvalFailure{kOtherError};
  }

  // A member with a result must give a finite one from finite arguments, except Lg, whose base 1
  // gives a quotient that is not finite together with its code.
  static double Finite(double r) {
    if (!std::isfinite(r)) throw EvalFailure{kOverflow};
    return r;
  }

  Value Call(const Node& n) {
    std::vector<double> args;
    args.reserve(n.kids.size());
    // Arguments are computed before the function is looked up, so an error inside one is reported
    // ahead of an unknown name or a wrong count.
    for (const NodePtr& k : n.kids) args.push_back(Compute(*k).number);
    const std::string& f = n.name;
    if (f == "set_constants" && args.empty()) {
      m_.set_constants();
      return {0, true};
    }
    // The one function with two arguments. Its result skips Finite, so that base 1 ends with its
    // code and not with an overflow.
    if (f == "lg" && args.size() == 2) return {m_.Lg(args[0], args[1])};
    if (args.size() != 1) throw EvalFailure{kOtherError};
    const double p = args[0];
    if (f == "sqr") {
      if (p < 0) throw EvalFailure{kInvalidArgument};
      return {std::sqrt(p)};
    }
    if (f == "set_variable") {
      m_.set_variable(p);
      return {0, true};
    }
    if (f == "sqrt") return {m_.sqrt(p)};
    if (f == "frac") return {MathObject::frac(p)};
    if (f == "asin") return {m_.asin(p)};
    if (f == "acos") return {m_.acos(p)};
    if (f == "atan") return {MathObject::atan(p)};
    // The exponentials leave the range of a double for large arguments: sinh(800) is infinite and
    // becomes an overflow error.
    if (f == "sinh") return {Finite(MathObject::sinh(p))};
    if (f == "cosh") return {Finite(MathObject::cosh(p))};
    if (f == "tanh") return {Finite(MathObject::tanh(p))};
    if (f == "ln") return {m_.Ln(p)};
    if (f == "msin") return {m_.MSIN(p)};
    if (f == "mcos") return {m_.MCOS(p)};
    if (f == "mtan") return {Finite(m_.MTAN(p))};
    if (f == "mcotan") return {Finite(m_.MCOTAN(p))};
    throw EvalFailure{kOtherError};
  }

  MathObject& m_;
};

}  // namespace

// An empty text or a bare procedure gives no value and error number 0, so a caller must check for
// the value and not just for the error.
Evaluation EvaluateExpression(std::string_view text, MathObject& math) {
  if (text.size() > kMaxEvaluatedLength) return {std::nullopt, kOtherError};
  try {
    const NodePtr tree = Parser(text).Parse();
    if (!tree) return {};
    const Value v = Computer(math).Compute(*tree);
    if (v.empty) return {};
    return {v.number, 0};
  } catch (const EvalFailure& f) {
    return {std::nullopt, f.number};
  }
}

// ---------------------------------------------------------------------------------------------
// Texts of values.

std::string NumberText(double value) {
  if (value == 0 || std::isnan(value)) return "0";
  if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
  std::array<char, 64> buf{};
  // Rounding to fifteen digits happens here, before the exponent is read, so 999999999999999.9
  // becomes 1.00000000000000e+15 and takes the form 1E+15.
  std::snprintf(buf.data(), buf.size(), "%.14e", value);  // -d.dddddddddddddde+XX
  const std::string raw(buf.data());
  const bool negative = raw[0] == '-';
  const std::size_t epos = raw.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < epos; ++i) {
    if (raw[i] != '.') digits += raw[i];
  }
  const int exponent = std::atoi(raw.c_str() + epos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // With the trailing zeros gone, 1200 has digits 12 and exponent 3, so two zeros are added back;
  // 12.5 has digits 125 and exponent 1, so the point goes after two digits; 0.00123 has exponent
  // -3 and gets two zeros after the point.
  if (exponent >= -4 && exponent <= 14) {
    if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
      }
    } else {
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // The exponent has at least two digits: 0.00001 is 1E-05.
  if (magnitude < 10) out += "0";
  out += std::to_string(magnitude);
  return out;
}

double RoundToThousandths(double value) {
  const double t = value * 1000;
  if (!std::isfinite(t) || std::fabs(t) >= 4503599627370496.0) return value;  // 2^52: whole
  // Tells a true tie from one made by rounding the product. 1.0005 is stored slightly below its
  // decimal value, yet t comes out as 1000.5; err is negative, so the result is 1 and not 1.001.
  const double err = std::fma(value, 1000.0, -t);  // the exact product less t
  const double floor_t = std::floor(t);
  const double f = t - floor_t;
  double n = floor_t;
  if (f > 0.5 || (f == 0.5 && err > 0)) {
    n = floor_t + 1;
  } else if (f == 0.5 && err == 0) {
    // 0.0625 gives exactly 62.5 and goes to the even 62, while 0.1875 gives 187.5 and goes to 188.
    // floor also covers negative values: -62.5 has the odd floor -63 and goes to -62.
    n = std::fmod(floor_t, 2.0) == 0 ? floor_t : floor_t + 1;
  }
  return n / 1000;
}

std::string PowerOfTenForms(std::string s) {
  // Whole numbers.
  if (s.find('.') == std::string::npos && s.size() >= 4 &&
      s.compare(s.size() - 4, 4, "0000") == 0) {
    // All trailing zeros move into the exponent, not just the four tested for: 1500000 has n = 5
    // and becomes 15E+5.
    std::size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == '0') ++n;
    s = s.substr(0, s.size() - n) + "E+" + std::to_string(n);
  }
  // Small numbers.
  if (s.size() >= 5 && s.compare(0, 5, "0.000") == 0) {
    std::size_t n = 0;
    while (2 + n < s.size() && s[2 + n] == '0') ++n;
    // A text of zeros alone has no digit to lead the mantissa and is left as it is.
    if (2 + n < s.size()) {
      const std::string lead = s.substr(2 + n, 1);
      const std::string tail = s.substr(3 + n);
      s = lead + (tail.empty() ? "" : "." + tail) + "E-" + std::to_string(n + 1);
    }
  }
  return s;
}

}  // namespace zembrin
