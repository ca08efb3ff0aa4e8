#include "engine/base/Quote.h"

#include <cstdio>

namespace engine {

namespace {
// Control bytes as \xNN: a quoted escape sequence must not reach the terminal (a binary file
// given as a script cleared the screen or retitled the window).
std::string Shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
  }
  return out;
}
}  // namespace

std::string Quote(std::string_view text, char mark) {
  if (text.size() <= kQuotedPrefix) return mark + Shown(text) + mark;
  std::size_t cut = kQuotedPrefix;
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return mark + Shown(text.substr(0, cut)) + mark + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
