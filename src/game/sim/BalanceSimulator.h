// The balance simulator: whole games played by the demo's choice rule on the rules alone (no
// scene, no window, no drawing), as fast as the rules allow, from the shipped data files, so
// that a change to the piece table's score bands shows in the scores.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/DemoChooser.h"

namespace octile {

class BalanceSimulator {
 public:
  struct Options {
    std::filesystem::path assetDir;
    std::optional<std::uint64_t> seed;  // else the clock
    DemoChooser::Policy policy = DemoChooser::Policy::FirstFit;
  };
  struct Game {
    int score = 0;
    std::uint64_t moves = 0;
    double seconds = 0;  // at the demo's pace
    std::uint64_t deals = 0;
    std::uint64_t boundHits = 0;  // deals that reached the rack's redraw bound
  };
  struct Result {
    std::vector<Game> games;
    std::uint64_t seed = 0;
    DemoChooser::Policy policy = DemoChooser::Policy::FirstFit;
    double wallSeconds = 0;
    std::uint64_t asked = 0;  // the games asked for; fewer were played when a signal stopped the run
    int interruptedBy = 0;    // that signal, or 0
  };
  // Called with the games done so far, about every kProgressEvery wall seconds.
  using Progress = std::function<void(std::uint64_t done, double wallSeconds)>;
  static constexpr double kProgressEvery = 2;
  // A game this long never ends with the data given (a piece table of small pieces only).
  static constexpr std::uint64_t kMaxMovesPerGame = 20000;

  // Null with `error` when the data files cannot be read or a game never ends. A stop signal
  // (engine::StopSignals) ends the run before the next game with the games finished.
  static std::optional<Result> Run(std::uint64_t games, const Options& options, const Progress& progress,
                                   std::string& error);
};

}  // namespace octile
