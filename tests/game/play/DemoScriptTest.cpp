// The committed demo script, run by the built executable the way the README's play command
// runs it on a machine without a display; and the bot run that writes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"
#include "game/play/GameBot.h"

namespace octile::play {
namespace {

const std::filesystem::path kDemoScript = std::filesystem::path(OCTILE_ASSET_DIR) / ".." / "scripts" / "demo.script";
constexpr std::uint64_t kDemoSeed = 7;
constexpr int kDemoFrames = 900;
constexpr float kDemoDt = 0.0166667f;  // as --fixed-dt 0.0166667 reads it

// The last line of the run's output: the script's closing `state -`.
nlohmann::json LastState(const std::string& out) {
  const std::size_t end = out.find_last_not_of('\n');
  if (end == std::string::npos) return {};
  const std::size_t start = out.rfind('\n', end);
  return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1), nullptr, false);
}

TEST(DemoScript, PlaysAGameInProgressThatHasScored) {
  const ::test::TempFolder data;
  std::ofstream(data.path() / "prefs.json") << R"({"timeplay": 1})";
  const std::string shot = (data.path() / "demo.png").string();
  const test::OctileRun run = test::RunOctile({"--headless", "--fixed-dt", "0.0166667", "--frames",
                                               std::to_string(kDemoFrames), "--seed", std::to_string(kDemoSeed),
                                               "--data-dir", data.path().string(), "--script", kDemoScript.string(),
                                               "--screenshot", shot});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json state = LastState(run.out);
  ASSERT_TRUE(state.is_object()) << "no state line at the end of the output:\n" << run.out;
  EXPECT_EQ(state.value("state", ""), "Ingame") << "the demo ends in the middle of a game";
  EXPECT_GT(state.value("score", 0), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

// Rewrites scripts/demo.script (run with --gtest_also_run_disabled_tests): the executable's
// first scene, frame time and seed on a fresh data folder; greedy play at a watchable pace
// for most of the run, a few pieces down and a line gone at least; the state printed in the
// last frame.
TEST(DemoScript, DISABLED_WriteTheDemo) {
  constexpr int kPauseFrames = 20;  // before each move, so the demo can be followed
  constexpr int kLastMoveBefore = kDemoFrames - 150;
  const ::test::TempFolder data;
  GameBot bot({data.path(), kDemoSeed, kDemoDt, true});
  int moves = 0, lines = 0;
  while (bot.WaitUntilPlayable()) {
    const nlohmann::json before = bot.State();
    ASSERT_EQ(before.value("state", ""), "Ingame") << "the demo game ended";
    if (before.at("frame").get<int>() >= kLastMoveBefore) break;
    const std::optional<GameBot::Move> move = bot.Choose(GameBot::Strategy::Greedy);
    ASSERT_TRUE(move);
    const nlohmann::json& slot = before.at("rack").at(move->slot);
    BoardModel board = BoardModel::FromSnapshot(before.at("board"));
    const int clears = board.Place(BoardModel::OffsetsOf(slot), move->row, move->col).lines;
    bot.Record("# move " + std::to_string(++moves) + ": slot " + std::to_string(move->slot) + ", " +
               slot.at("kind").get<std::string>() + ", to row " + std::to_string(move->row) + " column " +
               std::to_string(move->col) +
               (clears == 1 ? ", clears a line" : clears > 1 ? ", clears " + std::to_string(clears) + " lines" : ""));
    bot.Step(kPauseFrames);
    const GameBot::Played played = bot.Play(*move);
    ASSERT_TRUE(played.boardAsExpected);
    lines += played.outcome.lines;
  }
  ASSERT_GE(moves, 4);
  ASSERT_GT(lines, 0);
  bot.Step(kDemoFrames - 1 - bot.State().at("frame").get<int>());
  bot.Record("# score " + std::to_string(bot.State().at("score").get<int>()) +
             "; the state in the last frame, as one line of JSON on standard output");
  bot.Record("state -");

  std::ofstream out(kDemoScript);
  out << "# A short game for a machine without a display (seed 7, timeplay 1 in a fresh data folder):\n"
         "#   octile --headless --fixed-dt 0.0166667 --frames 900 --seed 7 --data-dir DIR \\\n"
         "#          --script scripts/demo.script --screenshot PATH\n"
         "# Each move presses on a rack slot, carries the piece over its cell and lets go.\n"
         "# Written by the bot: octile_tests --gtest_also_run_disabled_tests --gtest_filter=DemoScript.DISABLED_*\n\n"
      << bot.Script();
  ASSERT_TRUE(out.good());
}

}  // namespace
}  // namespace octile::play
