// The recorded game the replay benchmark plays (bench/data/replay.script): it still plays a
// whole game to its end, the try-again and part of the next game on today's build; and the bot
// run that records it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/App.h"
#include "engine/script/ScriptRunner.h"
#include "game/app/GameScenes.h"
#include "game/app/MainState.h"
#include "game/app/StateSnapshot.h"
#include "game/play/GameBot.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

using nlohmann::json;

const std::filesystem::path kReplayScript =
    std::filesystem::path(OCTILE_ASSET_DIR) / ".." / "bench" / "data" / "replay.script";
constexpr std::uint64_t kReplaySeed = 12;
// Frames after the script's last line, so the last drop and its count-up finish.
constexpr int kTailFrames = 120;

bool InState(const json& s, const char* name) { return s.value("state", "") == name; }

// The script run as the benchmark runs it: the game scene straight away, a fresh data folder.
TEST(ReplayScript, PlaysAWholeGameTryAgainAndTheNextGame) {
  const ::test::TempFolder data;
  std::ofstream(data.path() / "prefs.json") << R"({"timeplay": 1})";
  std::ifstream in(kReplayScript);
  ASSERT_TRUE(in) << kReplayScript;
  std::string error;
  std::ostringstream out;
  auto script = engine::ScriptRunner::Parse(in, error, out);
  ASSERT_TRUE(script) << error;

  engine::AppConfig config;
  config.video = engine::VideoMode::Headless;
  config.assetDir = OCTILE_ASSET_DIR;
  config.dataDir = data.path();
  config.seed = kReplaySeed;
  config.fixedDt = 1.0f / 60;
  MainState::SetState(MainState::State::Home);
  MainState::typePlay = MainState::TypePlay::Normal;
  engine::App app(config);
  ASSERT_TRUE(app.ok()) << app.startError();
  ASSERT_FALSE(RegisterScenes(app.scenes(), config.assetDir));
  app.SetStateProvider(FillStateSnapshot);
  app.SetFrameStartHook([&] { script->BeginFrame(app); });
  app.scenes().Load("MainScene");

  bool sawGameOver = false, sawIngameAfter = false;
  for (int tail = 0; tail < kTailFrames;) {
    app.Step(config.fixedDt.value());
    if (MainState::state == MainState::State::GameOver) sawGameOver = true;
    if (sawGameOver && MainState::state == MainState::State::Ingame) sawIngameAfter = true;
    if (script->ended()) ++tail;
  }
  EXPECT_TRUE(sawGameOver) << "the recorded game no longer ends: record it again";
  EXPECT_TRUE(sawIngameAfter) << "the try-again no longer lands: record it again";
  const json end = app.StateSnapshot();
  EXPECT_TRUE(InState(end, "Ingame"));
  EXPECT_GT(end.value("score", 0), 0) << "the second game scored nothing: record it again";
  EXPECT_GT(end.at("prefs").value("best", 0), end.value("score", 0));
}

// Rewrites bench/data/replay.script (run with --gtest_also_run_disabled_tests): greedy play for
// a long game, first fit to end it, the try-again button, then a few moves of the next game.
// From a fresh data folder every count-up of the first game passes the best score.
TEST(ReplayScript, DISABLED_RecordTheReplay) {
  constexpr int kGreedyMoves = 70;
  constexpr int kSecondGameMoves = 12;
  const ::test::TempFolder data;
  GameBot bot({data.path(), kReplaySeed});
  int moves = 0;
  auto play = [&](GameBot::Strategy strategy, int count) {
    for (int i = 0; i < count && bot.WaitUntilPlayable(); ++i) {
      if (!InState(bot.State(), "Ingame")) return;
      const std::optional<GameBot::Move> move = bot.Choose(strategy);
      if (!move) return;
      bot.Record("# move " + std::to_string(++moves));
      ASSERT_TRUE(bot.Play(*move).boardAsExpected);
    }
  };
  play(GameBot::Strategy::Greedy, kGreedyMoves);
  play(GameBot::Strategy::FirstFit, 1000);
  ASSERT_TRUE(bot.StepUntil([](const json& s) { return InState(s, "GameOver"); }, 1200)) << "the game did not end";
  const json over = bot.State();
  const json button = over.at("buttons").at("playButton");
  bot.Record("# game over at " + std::to_string(over.value("score", 0)) + " after " + std::to_string(moves) +
             " moves: try again");
  bot.Step(30);
  bot.Tap({button.at("center").at(0).get<float>(), button.at("center").at(1).get<float>()});
  ASSERT_TRUE(bot.StepUntil([](const json& s) { return InState(s, "Ingame"); }, 600));
  play(GameBot::Strategy::Greedy, kSecondGameMoves);
  ASSERT_TRUE(InState(bot.State(), "Ingame"));

  std::filesystem::create_directories(kReplayScript.parent_path());
  std::ofstream out(kReplayScript);
  out << "# A whole recorded game for the replay benchmark (seed 12, timeplay 1 in a fresh data folder,\n"
         "# the game scene loaded at once, frames of 1/60 s, 540 x 960): a long game to its end, the\n"
         "# try-again, and a few moves of the next one.\n"
         "# Written by the bot: octile_tests --gtest_also_run_disabled_tests "
         "--gtest_filter=ReplayScript.DISABLED_*\n\n"
      << bot.Script();
  ASSERT_TRUE(out.good());
}

}  // namespace
}  // namespace octile::play
