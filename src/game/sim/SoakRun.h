// `octile --soak SECONDS`: the demo plays for that many game seconds headless (drawing every
// frame unless --no-render), the board checked after every move for a full line left behind,
// stalls watched for, resident memory sampled; it ends with a summary. Exit code 0 when clean,
// 1 when something went wrong or the game could not start. Ctrl-C or SIGTERM stops it at the
// next frame with the summary of what ran, marked interrupted, and exit code 130 or 143.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "game/sim/DemoWatch.h"
#include "game/sim/ResidentTrend.h"

namespace octile {

class SoakRun {
 public:
  static constexpr double kSampleEvery = 60;  // game seconds between two memory samples

  struct Summary {
    explicit Summary(double asked) : length(asked), memory(asked / 2) {}
    double length;  // game seconds asked for
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t frames = 0;
    int timeScale = 1;
    std::uint64_t seed = 0;
    std::uint64_t games = 0;
    std::uint64_t moves = 0;
    std::uint64_t refused = 0;
    std::vector<std::string> faults;
    std::uint64_t faultCount = 0;
    ResidentTrend memory;
    std::uint64_t peakResidentBytes = 0;
    int interruptedBy = 0;  // the signal that stopped the run early, or 0

    bool clean() const { return faultCount == 0 && refused == 0; }
    std::string Text() const;
  };

  static int Run(const engine::CommandLine& cl, const std::filesystem::path& assetDir);
};

}  // namespace octile
