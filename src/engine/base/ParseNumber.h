// Reads a number that is the whole of `text` (no spaces, no trailing characters), as the
// command line, scripts and saved strings want it; false leaves `out` unspecified.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace engine
