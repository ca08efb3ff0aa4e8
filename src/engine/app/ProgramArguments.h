// The program's arguments: argv on the desktop; in the browser, the page's query string
// (QueryOptions), since a page has no command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class ProgramArguments {
 public:
  // Fills `args` (without the program's name), or returns the message for the user.
  static std::optional<std::string> Read(int argc, char** argv, std::vector<std::string>& args);
};

}  // namespace engine
