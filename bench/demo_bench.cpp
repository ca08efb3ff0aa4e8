// How fast the game plays itself. Headless (every frame drawn) at the demo's time scale 8 on a
// fixed frame time, as `octile --headless --demo 8 --fixed-dt 0.0166667` runs; and the balance
// simulator (the rules alone, no scene) over 1000 whole games, as `octile --simulate 1000` runs.
// Both report game seconds per wall second (the simulator's at the demo's pace; goal: at least
// 100), the simulator games per wall second too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Time.h"
#include "game/sim/BalanceSimulator.h"
#include "game/sim/DemoHost.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kFramesPerIteration = 60;

octile::DemoHost::Options Options(engine::VideoMode video, int timeScale) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  octile::DemoHost::Options o;
  o.video = video;
  o.assetDir = OCTILE_ASSET_DIR;
  o.seed = 7;
  o.frameTime = kDt;
  o.timeScale = timeScale;
  return o;
}

void BM_DemoHeadlessScale8(benchmark::State& state) {
  std::string error;
  std::unique_ptr<octile::DemoHost> host = octile::DemoHost::Start(Options(engine::VideoMode::Headless, 8), error);
  if (!host) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) host->Step();  // past the loading of the first game
  const double start = engine::Time::timeAsDouble();
  for (auto _ : state)
    for (int i = 0; i < kFramesPerIteration; ++i) host->Step();
  const double gameSeconds = engine::Time::timeAsDouble() - start;
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["games"] = static_cast<double>(host->watch().games().size());
}
BENCHMARK(BM_DemoHeadlessScale8)->Unit(benchmark::kMillisecond)->MinTime(20)->UseRealTime();

void BM_SimulatorGames(benchmark::State& state) {
  const auto games = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    std::string error;
    octile::BalanceSimulator::Options options;
    options.assetDir = OCTILE_ASSET_DIR;
    options.seed = 7;
    const auto result = octile::BalanceSimulator::Run(games, options, {}, error);
    if (!result) {
      state.SkipWithError(error.c_str());
      return;
    }
    double gameSeconds = 0;
    for (const octile::BalanceSimulator::Game& g : result->games) gameSeconds += g.seconds;
    state.counters["game_s_per_wall_s"] = gameSeconds / result->wallSeconds;
    state.counters["games_per_wall_s"] = static_cast<double>(result->games.size()) / result->wallSeconds;
    state.counters["goal_100x_met"] = gameSeconds / result->wallSeconds >= 100;
  }
}
BENCHMARK(BM_SimulatorGames)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
