#include "game/sim/BalanceSimulator.h"

#include <chrono>

#include "engine/base/Random.h"
#include "engine/base/StopSignals.h"
#include "engine/base/Time.h"

namespace octile {

std::optional<BalanceSimulator::Result> BalanceSimulator::Run(std::uint64_t games, const DemoHost::Options& options,
                                                              const Progress& progress, std::string& error) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto wall = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };

  std::unique_ptr<DemoHost> host = DemoHost::Start(options, error);
  if (!host) return std::nullopt;
  DemoWatch& watch = host->watch();
  Result result;
  result.seed = engine::Random::seed();
  result.policy = options.policy;
  double nextProgress = kProgressEvery;
  result.asked = games;
  while (watch.games().size() < games && (result.interruptedBy = engine::StopSignals::Received()) == 0) {
    host->Step();
    ++result.frames;
    if (watch.faultCount() > 0) {
      error = "the run went wrong at " + watch.faults().front();
      return std::nullopt;
    }
    if (watch.currentGameMoves() > kMaxMovesPerGame) {
      error = "game " + std::to_string(watch.games().size() + 1) + " went past " + std::to_string(kMaxMovesPerGame) +
              " moves without ending: with these data files a game can go on for ever";
      return std::nullopt;
    }
    if (progress && (result.frames & 1023) == 0 && wall() >= nextProgress) {
      progress(watch.games().size(), watch.currentGameMoves(), wall());
      nextProgress = wall() + kProgressEvery;
    }
  }
  result.games = watch.games();
  result.timeScale = static_cast<int>(engine::Time::timeScale());
  result.gameSeconds = engine::Time::timeAsDouble();
  result.wallSeconds = wall();
  result.refused = watch.refused();
  return result;
}

}  // namespace octile
