// The arithmetic of the calculator: the math object whose members are the expression's global
// names, the evaluator of the rewritten expression, and the conversion of a value to its text.
//
// The evaluator reads exactly this grammar (names match without regard to case, blanks between
// tokens are ignored):
//
//   expression := term { ("+" | "-") term }
//   term       := signed { ("*" | "/") signed }
//   signed     := ("-" | "+") signed | power
//   power      := primary { "^" exponent }           left-associative: 2^3^2 is 64
//   exponent   := ("-" | "+") exponent | primary      2^-2 is 0.25
//   primary    := number | name [ "(" [ arguments ] ")" ] | "(" expression ")"
//   arguments  := expression { "," expression }
//   number     := digits [ "." [ digits ] ] [ exponent-part ] | "." digits [ exponent-part ]
//
// So "^" binds tighter than a sign: -2^2 is -4. The names are the math object's variables and
// methods and SQR, the square root; nothing else can be named, so no text can do anything but
// arithmetic. The whole text is read before any of it is computed, as the script engine does: a
// text that does not follow the grammar runs no member at all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/toolkit/revision.h"

namespace zembrin {

// The script engine's error numbers that the calculator tells apart; every other failure (a
// syntax error, an unknown name, a wrong number of arguments) is kOtherError.
constexpr int kDivisionByZero = 11;
constexpr int kOverflow = 6;
constexpr int kInvalidArgument = 5;
constexpr int kOtherError = 1000;

// Longest expression the calculator reads; a longer one counts as unreadable. A selection gives
// at most 5507 characters (1001 records: 501 fraction bars with a four-character piece between
// each two of them), and its rewriting only a few hundred more; the rewriting's time grows with
// the square of the length, which keeps this limit at about twice that.
constexpr std::size_t kMaxExpressionLength = 12288;

// Longest text the evaluator reads: what the rewriting may make of an expression (it stops one
// grown fourfold) with the function names replaced (at most thirteen characters for four).
constexpr std::size_t kMaxEvaluatedLength = 16 * kMaxExpressionLength;

// The math object ("Res"): its members are global names of every evaluation. The members that
// meet a domain error write their MathErrorCode into *code_sink (the caption of Label66).
class MathObject {
 public:
  double pi = 0;
  double e = 0;
  double X = 0;
  std::int16_t error = 0;
  std::int16_t FlagDeg = 0;
  double pk = 0;
  double pNovo = 0;
  double pr = 0;
  double NTAN = 0;

  // True while the angle unit is degrees (the angle-unit list's index is 1).
  std::function<bool()> Degrees;
  // Where the members write the MathErrorCode; nothing is written while it is null.
  Shown<std::string>* code_sink = nullptr;

  void set_constants();
  void set_variable(double value);
  double sqrt(double p);
  static double frac(double p);
  double asin(double p);
  double acos(double p);
  static double atan(double p);
  static double sinh(double p);
  static double cosh(double p);
  static double tanh(double p);
  double Ln(double p);
  double Lg(double base, double p);
  double MSIN(double p);
  double MCOS(double p);
  double MTAN(double p);
  double MCOTAN(double p);

 private:
  void SetCode(const char* code);
  double Reduced(double p);  // the argument in radians after removing whole turns
};

// What an evaluation gives: a value, no value (the text was empty or named only a procedure
// without result), or the number of the error that stopped it.
struct Evaluation {
  std::optional<double> value;
  int error_number = 0;  // 0 when it did not fail
};

Evaluation EvaluateExpression(std::string_view text, MathObject& math);

// The text of a value as the script language writes it: at most fifteen significant digits;
// plain from 1E-4 up to below 1E15, otherwise a mantissa with "E+nn" or "E-nn"; "-0" is "0".
std::string NumberText(double value);

// The value rounded to three decimals, an exact tie going to the even digit.
double RoundToThousandths(double value);

// The calculator's two forms of its result text: whole numbers ending in four or more zeros as
// a power of ten (120000 is 12E+4), numbers below 0.001 as a mantissa with "E-n" (0.000123 is
// 1.23E-4).
std::string PowerOfTenForms(std::string s);

}  // namespace zembrin
