/*
 * Checks the rounding and narrowing of integers and the comparison of a text with a number,
 * largely through tables of inputs and expected results.
 */
#include "platform/toolkit/numbers.h"

#include <gtest/gtest.h>

#include "platform/toolkit/failure.h"

namespace zembrin {
namespace {

TEST(RoundHalfUnitsToEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    // Counts halves: 5 means 2.5 and goes to 2, 7 means 3.5 and goes to 4, while 4 is a whole 2
    // and needs no rounding.
    long long half_units;
    long long expected;
  } cases[] = {{5, 2}, {7, 4}, {-3, -2}, {-5, -2}, {-1, 0}, {1, 0}, {3, 2}, {4, 2}, {-4, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfUnitsToEven(c.half_units), c.expected) << c.half_units;
  }
}

TEST(AddHalfStep, TheMoveOfAHalfDependsOnThePensParity) {
  EXPECT_EQ(AddHalfStep(100, 5), 102);   // 100 + 2.5
  EXPECT_EQ(AddHalfStep(102, 5), 104);   // then again: 104, not 105
  EXPECT_EQ(AddHalfStep(101, 5), 104);   // 101 + 2.5
  EXPECT_EQ(AddHalfStep(100, -3), 98);   // 100 - 1.5
  // Eight halves are a whole 4, so nothing is rounded: -7 + 4 = -3.
  EXPECT_EQ(AddHalfStep(-7, 8), -3);
}

TEST(ToInt16, FailsOutsideSixteenBits) {
  EXPECT_EQ(ToInt16(32767), 32767);
  EXPECT_EQ(ToInt16(-32768), -32768);
  EXPECT_THROW(ToInt16(32768), TickFailure);
  EXPECT_THROW(ToInt16(-32769), TickFailure);
  // Two halves make 32768, one past the range, so the sum is checked as well.
  EXPECT_THROW(AddHalfStep(32767, 2), TickFailure);
}

TEST(TextEquals, DecimalTextsEqualTheirNumbersAndOtherTextsNone) {
  // Outer blanks and leading zeros are accepted; an inner blank, an exponent or a comma is not,
  // and an empty text does not equal 0.
  struct Case {
    const char* text;
    double number;
    bool equal;
  } cases[] = {
      {"65", 65, true},    {" 65 ", 65, true},  {"065", 65, true}, {"65.0", 65, true},
      {"-3", -3, true},    {"", 0, false},      {"0", 0, true},    {"`65", 65, false},
      {"abc", 0, false},   {"6 5", 65, false},  {"-", 0, false},   {".", 0, false},
      {"1008", 100, false}, {"1e3", 1000, false}, {"2.5", 2.5, true}, {"+7", 7, true},
      {"-0.5", -0.5, true}, {"1,5", 1.5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextEquals(c.text, c.number), c.equal) << '"' << c.text << "\" vs " << c.number;
  }
}

}  // namespace
}  // namespace zembrin
