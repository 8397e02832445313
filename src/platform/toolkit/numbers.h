// Number helpers shared by the whole program: checked 16-bit narrowing, half-pixel steps rounded
// half-to-even, and the comparison of queue texts with numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zembrin {

// Narrows to a signed 16-bit value; a value outside -32768..32767 throws TickFailure.
std::int16_t ToInt16(long long value);

// A step value in half pixels: 2.5 pixels is 5 half pixels.
using HalfPixels = int;

// Rounds a value given in half units to the nearest whole number, a half going to the even
// neighbour: 5 (2.5) gives 2, 7 (3.5) gives 4, -3 (-1.5) gives -2.
long long RoundHalfUnitsToEven(long long half_units);

// The nearest whole number, a half going to the even neighbour: 2.5 gives 2, 3.5 gives 4.
long long RoundHalfToEven(double value);

// pos + step, made whole half-to-even, narrowed to 16 bits (throws TickFailure when out of range).
std::int16_t AddHalfStep(std::int16_t pos, HalfPixels step);

// Reads a decimal number the way the queue's texts are compared with numbers: optional blanks
// around, an optional sign, digits with an optional decimal point. Anything else, the empty text
// included, reads as no number.
std::optional<double> DecimalValue(std::string_view text);

// A text equals a number when it reads as that decimal number; any other text equals no number.
bool TextEquals(std::string_view text, double number);

// Decimal text of an integer, as the queue stores codes.
std::string DecimalText(long long value);

}  // namespace zembrin
