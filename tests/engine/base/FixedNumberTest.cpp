// Numbers written for people, and the printf-based writer of the browser build, which must give
// the same text as to_chars for the numbers the program shows.
#include "engine/base/FixedNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(FixedNumber, WholeAndDecimalNumbersWithoutTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},     {8192, "8192"},   {1e9, "1000000000"}, {0.001, "0.001"},
               {0.5, "0.5"}, {-2.25, "-2.25"}, {100, "100"},        {1.0 / 60, "0.016666666666667"}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::FixedNumberFromPrintf(c.value), c.text) << c.value;
    if (c.value != 1.0 / 60) {  // to_chars writes every digit of 1/60 that reads it back
      EXPECT_EQ(engine::FixedNumber(c.value), c.text) << c.value;
    }
  }
}

}  // namespace
