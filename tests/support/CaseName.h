// Readable names for the cases of a parameterised suite, in place of gtest's dump of the bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test {

// A label as a test name: its letters and digits, each word begun with a capital
// ("top-left corner" gives "TopLeftCorner").
inline std::string CaseName(std::string_view label) {
  std::string name;
  bool wordStart = true;
  for (const char c : label) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) name += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = !std::isalnum(u);
  }
  return name;
}

// The fourth argument of INSTANTIATE_TEST_SUITE_P for a case table whose entries have a `name`.
inline constexpr auto ByName = [](const auto& testCase) { return CaseName(testCase.param.name); };

}  // namespace test
