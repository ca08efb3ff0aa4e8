// Authoring tool: builds BlockAlias.png (brightened, plain and grey-ramp tiles) from one
// block picture. Not run during play.
#include <cstdio>
#include <string>
#include <vector>

#include "common/AliasBlock.h"

// Turns the command line into one BlockAlias.png: the arguments are parsed into options, the run
// does the work, and its exit code becomes the program's.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is recognised only as the sole argument; beside others it goes to the parser.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(tools::AliasBlockUsage().c_str(), stdout);
    return tools::kExitOk;
  }
  std::string error;
  const auto options = tools::ParseAliasBlockArgs(args, error);
  if (!options) {
    std::fprintf(stderr, "CreateAliasBlock: %s\n%s", error.c_str(), tools::AliasBlockUsage().c_str());
    return tools::kExitFailure;
  }
  const int code = tools::RunCreateAliasBlock(*options, error);
  if (code != tools::kExitOk) {
    std::fprintf(stderr, "CreateAliasBlock: %s\n", error.c_str());
    return code;
  }
  // Tiles count from 0, so a preload of 6 reports 7.
  std::printf("wrote %s/BlockAlias.png (%d tiles)\n", options->dataDir.c_str(), options->preload + 1);
  return tools::kExitOk;
}
