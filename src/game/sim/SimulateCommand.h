// `octile --simulate N`: the balance simulator from the command line; the table on standard
// output, progress on standard error, the score histogram to --report.
#pragma once

#include <filesystem>

#include "engine/app/CommandLine.h"

namespace octile {

class SimulateCommand {
 public:
  // The exit code: 0, or 1 when the game cannot start, the run goes wrong or the report
  // cannot be written.
  static int Run(const engine::CommandLine& cl, const std::filesystem::path& assetDir);
};

}  // namespace octile
