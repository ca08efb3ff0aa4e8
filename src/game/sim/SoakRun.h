// `octile --soak SECONDS`: the demo plays for that many game seconds headless (drawing every
// frame unless --no-render), the board checked after every move for a full line left behind,
// stalls watched for, resident memory sampled; it ends with a summary. Exit code 0 when clean,
// 1 when something went wrong or the game could not start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "game/sim/DemoWatch.h"

namespace octile {

class SoakRun {
 public:
  static constexpr double kSampleEvery = 60;  // game seconds between two memory samples

  struct Sample {
    double gameSeconds = 0;
    std::uint64_t residentBytes = 0;
  };
  struct Summary {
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
    std::vector<Sample> samples;
    std::uint64_t peakResidentBytes = 0;

    bool clean() const { return faultCount == 0 && refused == 0; }
    std::string Text() const;
  };

  static int Run(const engine::CommandLine& cl, const std::filesystem::path& assetDir);
};

}  // namespace octile
