#include "engine/base/Quote.h"

namespace engine {

std::string Quote(std::string_view text, char mark) {
  if (text.size() <= kQuotedPrefix) return mark + std::string(text) + mark;
  std::size_t cut = kQuotedPrefix;
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return mark + std::string(text.substr(0, cut)) + mark + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
