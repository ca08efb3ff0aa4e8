/*
 * Plays complete games one after another on the rules alone and records the figures of those that
 * finish. The piece table is loaded first, then the shared random generator is seeded, and one
 * dice and one game object serve the whole run, restarted by `Start` for the next game. A table
 * that cannot be loaded or a game that passes the move limit gives null and an error text; a stop
 * signal ends the run with the games finished so far.
 */
#include "game/sim/BalanceSimulator.h"

#include <chrono>

#include "engine/base/Random.h"
#include "engine/base/StopSignals.h"
#include "game/app/SceneData.h"
#include "game/pieces/AutoPlay.h"
#include "game/pieces/RandomDice.h"
#include "game/rules/PattemTableObj.h"
#include "game/rules/PieceTable.h"
#include "game/rules/RulesGame.h"

namespace octile {

namespace {
// The piece table of the data files; null with `error` naming the fault.
std::optional<PieceTable> LoadTable(const std::filesystem::path& assetDir, std::string& error) {
  const std::optional<SceneData> data = SceneData::Load(assetDir / "data", error);
  if (!data) return std::nullopt;
  try {
    return PieceTable(data->Document("pieces").get<PattemTableObj>());
  } catch (const nlohmann::json::exception& fault) {
    // The JSON exception derives from std::exception, so its handler has to stand first or
    // `Describe` would never be reached.
    error = data->Describe(fault);
  } catch (const std::exception& fault) {
    error = fault.what();
  }
  return std::nullopt;
}
}  // namespace

std::optional<BalanceSimulator::Result> BalanceSimulator::Run(std::uint64_t games, const Options& options,
                                                              const Progress& progress, std::string& error) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto wall = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };

  const std::optional<PieceTable> table = LoadTable(options.assetDir, error);
  if (!table) return std::nullopt;
  engine::Random::Seed(options.seed ? *options.seed
                                    : static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()));
  RandomDice dice;
  RulesGame game(*table, dice);
  Result result;
  // Read back from the generator, so a run seeded from the clock also reports a seed that can be
  // passed in again.
  result.seed = engine::Random::seed();
  result.policy = options.policy;
  result.asked = games;
  double nextProgress = kProgressEvery;
  // The count is tested first, so a signal that arrives during the last game asked for leaves
  // `interruptedBy` at 0.
  while (result.games.size() < games && (result.interruptedBy = engine::StopSignals::Received()) == 0) {
    game.Start();
    while (game.Play(options.policy))
      if (game.moves() > kMaxMovesPerGame) {
        // Gives up the whole run, with the games already finished, since one endless game would
        // keep the loop here.
        error = "game " + std::to_string(result.games.size() + 1) + " went past " + std::to_string(kMaxMovesPerGame) +
                " moves without ending: with these data files a game can go on for ever";
        return std::nullopt;
      }
    result.games.push_back({game.score(), game.moves(), static_cast<double>(game.moves()) * AutoPlay::kSecondsPerMove,
                            game.deals(), game.boundHits()});
    if (progress && wall() >= nextProgress) {
      progress(result.games.size(), wall());
      // Counted from now, not from the last due time, so a game longer than the interval is
      // followed by one report, not several.
      nextProgress = wall() + kProgressEvery;
    }
  }
  result.wallSeconds = wall();
  return result;
}

}  // namespace octile
