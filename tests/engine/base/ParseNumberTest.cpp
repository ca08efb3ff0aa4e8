// Whole-text number reading, and the floating-point reader the browser build uses in place of
// std::from_chars, which must accept and refuse exactly as from_chars does.
#include "engine/base/ParseNumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace {

// Takes std::from_chars as the truth and checks that ParseFloatingNumber agrees with it for T. A
// text counts as accepted only when from_chars reports no error and stops at the very end: "1 "
// yields 1 but leaves the space, so it must be refused.
template <class T>
void ExpectSameAsFromChars(const std::string& text) {
  T expected{}, got{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, expected);
  const bool accepted = ec == std::errc() && ptr == end;
  ASSERT_EQ(engine::ParseFloatingNumber(text, got), accepted) << '"' << text << '"';
  // After a shared refusal there is no value to compare.
  if (!accepted) return;
  // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct reading.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
  } else {
    EXPECT_EQ(got, expected) << '"' << text << '"';
  }
}

TEST(ParseNumber, TheFloatingFallbackMatchesFromChars) {
  for (const char* text : {"0",
                           "1",
                           "-1",
                           "0.5",
                           ".5",
                           "5.",
                           "1e3",
                           "1E-3",
                           "-2.25e+2",
                           "0.016666668",
                           "1.17549435e-38",
                           "3.4028234e38",
                           "inf",
                           "-inf",
                           "nan",
                           "",
                           " 1",
                           "1 ",
                           "+1",
                           "0x10",
                           "1e",
                           "e1",
                           "1..2",
                           "--1",
                           "1,5",
                           "1e99999",
                           "abc",
                           "-",
                           "."}) {
    // Both types run because range and rounding differ: 0.016666668 gives a different value in
    // each, while 1e99999 overflows both and is refused.
    ExpectSameAsFromChars<float>(text);
    ExpectSameAsFromChars<double>(text);
  }
}

TEST(ParseNumber, OnlyTheWholeTextCounts) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"42", true, 42}, {"-7", true, -7}, {"42x", false, 0}, {" 42", false, 0}, {"", false, 0}};
  for (const auto& c : cases) {
    int value = 0;
    EXPECT_EQ(engine::ParseNumber(c.text, value), c.ok) << c.text;
    // A refused row's 0 only fills the struct; what the call leaves in value is not checked.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
