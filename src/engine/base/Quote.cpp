#include "engine/base/Quote.h"

#include <cstdio>

namespace engine {

namespace {
// Control bytes as \xNN: a quoted escape sequence must not reach the terminal (a binary file
// given as a script cleared the screen or retitled the window).
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte != 0x7f) return std::string(1, c);
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  return hex;
}
}  // namespace

std::string Quote(std::string_view text, char mark) {
  std::string shown;
  std::size_t used = 0;
  for (; used < text.size(); ++used) {
    const std::string piece = Shown(text[used]);
    if (shown.size() + piece.size() > kQuotedPrefix) break;
    shown += piece;
  }
  if (used == text.size()) return mark + shown + mark;
  // Back to the start of a character: continuation bytes are 10xxxxxx (and shown as they are).
  while (used > 0 && (static_cast<unsigned char>(text[used]) & 0xC0) == 0x80) {
    --used;
    shown.pop_back();
  }
  return mark + shown + mark + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
