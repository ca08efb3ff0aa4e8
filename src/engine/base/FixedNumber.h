// A number as a person writes it, in fixed notation without trailing zeros: 0.001, 8192,
// 1000000000. Digits come from std::to_chars (enough to read the number back); where the
// standard library lacks floating-point to_chars (libc++ 13, the browser build), from printf
// with fifteen decimals, which gives the same text for numbers of up to fifteen decimals.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>

namespace engine {

namespace fixed_number {
inline std::string Trimmed(std::string text) {
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}
}  // namespace fixed_number

inline std::string FixedNumberFromPrintf(double v) {
  char text[400];  // DBL_MAX in fixed notation has 309 digits
  const int n = std::snprintf(text, sizeof text, "%.15f", v);
  return fixed_number::Trimmed(std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0));
}

inline std::string FixedNumber(double v) {
#if defined(__cpp_lib_to_chars)
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
  return fixed_number::Trimmed(std::string(text, result.ptr));
#else
  return FixedNumberFromPrintf(v);
#endif
}

}  // namespace engine
