// Reads a number that is the whole of `text` (no spaces, no trailing characters), as the
// command line, scripts and saved strings want it; false leaves `out` unspecified.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// std::from_chars for floating point where the standard library lacks it (libc++ 13): strtod
// in the C locale the program never leaves, refusing what from_chars refuses and strtod takes
// (leading spaces, a plus sign, hexadecimal, out-of-range values).
template <class T>
bool ParseFloatingNumber(std::string_view text, T& out) {
  static_assert(std::is_floating_point_v<T>);
  if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos)
    return false;
  const std::string copy(text);  // strtod needs the terminating zero
  char* end = nullptr;
  errno = 0;
  if constexpr (std::is_same_v<T, float>) out = std::strtof(copy.c_str(), &end);
  else if constexpr (std::is_same_v<T, double>) out = std::strtod(copy.c_str(), &end);
  else out = std::strtold(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && errno != ERANGE;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    return ParseFloatingNumber(text, out);
  } else
#endif
  {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
  }
}

}  // namespace engine
