/*
 * Splits a query at '&' and at the first '=', decodes both halves and checks the name against a
 * fixed list before adding one argument per pair. Splitting comes before decoding, so an escaped
 * '&' or '=' stays part of its text. The first bad pair ends the parse, leaving the earlier
 * arguments in the output.
 */
#include "engine/app/QueryOptions.h"

#include <algorithm>

#include "engine/base/Quote.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

const std::vector<std::string>& QueryOptions::Allowed() {
  static const std::vector<std::string> names = {"ads",  "games", "demo",     "demo-policy",
                                                 "seed", "debug", "fixed-dt", "log"};
  return names;
}

std::optional<std::string> QueryOptions::Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      // Two characters must follow the '%': in "a%4", i is 1 and 1 + 2 reaches the size 3, so it
      // is refused.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // "%2F" gives 2 * 16 + 15 = 47, a '/'.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

std::optional<std::string> QueryOptions::ToArguments(std::string_view query, std::vector<std::string>& args) {
  args.clear();
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // Without the npos case, amp + 1 would wrap to 0 and the loop would never end.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;  // "a&&b", a trailing "&"
    const std::size_t eq = pair.find('=');
    const std::optional<std::string> name = Decode(pair.substr(0, eq));
    // Both "debug" and "debug=" yield an empty value, hence plain "--debug".
    const std::optional<std::string> value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
    if (!name || !value) return "the address holds a broken %-escape: " + Quote(pair);
    const std::vector<std::string>& allowed = Allowed();
    if (std::find(allowed.begin(), allowed.end(), *name) == allowed.end())
      return "the page does not take the option " + Quote(*name);
    // One argument, the value joined on: "?demo=--assets" is a bad value, never a second option.
    args.push_back(value->empty() ? "--" + *name : "--" + *name + "=" + *value);
  }
  return std::nullopt;
}

}  // namespace engine
