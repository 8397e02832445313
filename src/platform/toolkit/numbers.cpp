/*
 * Converts between texts, fractional values and whole numbers, with exact halves going to the even
 * neighbour. A half-pixel step is added in doubled units, rounded in integers and then narrowed
 * with a range check that throws. Texts pass a strict scan before they are parsed, so anything but
 * a plain decimal number comes back as no value.
 */
#include "platform/toolkit/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/toolkit/failure.h"

namespace zembrin {

std::int16_t ToInt16(long long value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw TickFailure("16-bit overflow: " + std::to_string(value));
  }
  return static_cast<std::int16_t>(value);
}

long long RoundHalfUnitsToEven(long long half_units) {
  // Floor division by two; an odd remainder is an exact half, which goes to the even neighbour.
  long long q = half_units / 2;
  long long r = half_units % 2;
  // Division truncates toward zero, so a negative odd input must be moved down to the floor: -5
  // gives q -2 and r -1, corrected to -3 and 1, and the odd -3 then goes up to -2.
  if (r < 0) {
    q -= 1;
    r += 2;
  }
  if (r == 0) return q;
  return (q % 2 == 0) ? q : q + 1;
}

long long RoundHalfToEven(double value) {
  const double below = std::floor(value);
  const double rest = value - below;
  const auto whole = static_cast<long long>(below);
  if (rest < 0.5) return whole;
  if (rest > 0.5) return whole + 1;
  return whole % 2 == 0 ? whole : whole + 1;
}

std::int16_t AddHalfStep(std::int16_t pos, HalfPixels step) {
  // 2LL widens the sum beyond int: pos 10 and step 5 make 25 half units, which round to 12.
  return ToInt16(RoundHalfUnitsToEven(2LL * pos + step));
}

std::optional<double> DecimalValue(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false;
  bool point = false;
  // This scan keeps out exponents, "inf" and "nan", which from_chars would accept.
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // Read with "." as the decimal point whatever the locale says.
  if (t[0] == '+') t.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Digits that pass the scan can still fail here when the value is outside the range of a double.
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

bool TextEquals(std::string_view text, double number) {
  std::optional<double> v = DecimalValue(text);
  return v.has_value() && *v == number;
}

std::string DecimalText(long long value) { return std::to_string(value); }

}  // namespace zembrin
