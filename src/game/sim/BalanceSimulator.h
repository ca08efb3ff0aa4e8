// The balance simulator: whole games played by the demo's choice rule on the logic alone (no
// window, no drawing, no audio device), as fast as the machine allows, from the shipped data
// files, so that a change to the piece table's score bands shows in the scores.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/sim/DemoHost.h"
#include "game/sim/DemoWatch.h"

namespace octile {

class BalanceSimulator {
 public:
  struct Result {
    std::vector<DemoWatch::Game> games;
    std::uint64_t seed = 0;
    int timeScale = 1;
    DemoChooser::Policy policy = DemoChooser::Policy::FirstFit;
    std::uint64_t frames = 0;
    double gameSeconds = 0;  // the whole run's game time, game-over screens included
    double wallSeconds = 0;
    std::uint64_t refused = 0;
    std::uint64_t asked = 0;  // the games asked for; fewer were played when a signal stopped the run
    int interruptedBy = 0;    // that signal, or 0
  };
  // Called with the games done so far and the moves of the one under way, about every
  // kProgressEvery wall seconds.
  using Progress = std::function<void(std::uint64_t done, std::uint64_t moves, double wallSeconds)>;
  static constexpr double kProgressEvery = 2;
  // A game this long never ends with the data given (a piece table of small pieces only).
  static constexpr std::uint64_t kMaxMovesPerGame = 20000;

  // Null with `error` when the game cannot start, the demo stops moving or a game never ends.
  // A stop signal (engine::StopSignals) ends the run at the next frame with the games finished.
  static std::optional<Result> Run(std::uint64_t games, const DemoHost::Options& options, const Progress& progress,
                                   std::string& error);
};

}  // namespace octile
