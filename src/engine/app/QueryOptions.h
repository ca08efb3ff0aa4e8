// The page's query string as command-line arguments: `?ads=test&demo=4&debug` is
// `--ads=test --demo=4 --debug`. Only options that choose how the game plays are taken; those
// that name files or folders, or change how the page runs, are refused, so an address someone
// else wrote can't point the game at another path or drive it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class QueryOptions {
 public:
  // `query` with or without its leading "?". Fills `args`, or returns the message for the page.
  static std::optional<std::string> ToArguments(std::string_view query, std::vector<std::string>& args);
  // The option names a query may hold, for the page's help and the README.
  static const std::vector<std::string>& Allowed();

 private:
  // %XX and "+" decoded; nullopt for a broken escape.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
