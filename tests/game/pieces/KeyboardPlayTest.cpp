// Keyboard play end to end: the bot plays only with keys (`key NAME`), as a player without a
// mouse would: a number picks the piece up, the arrows walk it to its cell, Enter drops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/play/GameBot.h"
#include "game/play/SnapshotRules.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

using nlohmann::json;

constexpr std::uint64_t kLosingSeed = 3;  // first-fit play loses after some twenty moves
constexpr int kPickFrames = 12;           // the carried piece has grown to full size by then

class KeyboardPlayTest : public ::testing::Test {
 protected:
  GameBot& Start(std::uint64_t seed) {
    bot_ = std::make_unique<GameBot>(GameBot::Options{dir_.path(), seed});
    return *bot_;
  }

  void Press(const std::string& key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      bot_->Key(key);
      bot_->Step(2);
    }
  }

  // Picks the slot's piece up, pushes it to the board's bottom-left corner, then walks it
  // to the move's cell.
  void Aim(const json& state, const GameBot::Move& move) {
    const Piece piece = SnapshotRules::PieceOf(state.at("rack").at(move.slot));
    int lowRow = 0, lowCol = 0;
    for (const Cell& cell : piece) {
      lowRow = std::min(lowRow, cell.row - piece.anchor().row);
      lowCol = std::min(lowCol, cell.col - piece.anchor().col);
    }
    Press(std::to_string(move.slot + 1));
    Press("left", 8);
    Press("down", 8);
    Press("up", move.row + lowRow);
    Press("right", move.col + lowCol);
  }

  ::test::TempFolder dir_;
  std::unique_ptr<GameBot> bot_;
};

TEST_F(KeyboardPlayTest, WholeGameByKeys) {
  GameBot& bot = Start(kLosingSeed);
  int score = 0, moves = 0;
  while (bot.WaitUntilPlayable() && bot.State().value("state", "") == "Ingame") {
    const json before = bot.State();
    const std::optional<GameBot::Move> move = bot.Choose(GameBot::Strategy::FirstFit);
    ASSERT_TRUE(move);
    Board expected = SnapshotRules::BoardOf(before.at("board"));
    const Board::Placement placed =
        expected.Place(SnapshotRules::PieceOf(before.at("rack").at(move->slot)), move->row, move->col);
    Aim(before, *move);
    ASSERT_TRUE(bot.State().at("carried").get<bool>()) << "move " << moves;
    Press("return");
    const json after = bot.State();
    EXPECT_FALSE(after.at("carried").get<bool>());
    EXPECT_EQ(SnapshotRules::BoardOf(after.at("board")), expected) << "move " << moves;
    score += placed.points;
    ASSERT_LT(++moves, 200);
  }
  EXPECT_GT(moves, 5);
  ASSERT_TRUE(bot.StepUntil([](const json& s) { return s.value("state", "") == "GameOver"; }, 60 * 20));
  EXPECT_EQ(bot.State().at("score"), score);
  EXPECT_NE(bot.Script().find("key return"), std::string::npos) << "played through the script's key command";
}

// Enter too soon (the piece still grows) or over cells that are taken: home it flies, as a
// refused drag does, and nothing changes.
TEST_F(KeyboardPlayTest, RefusedDropFliesHome) {
  GameBot& bot = Start(7);
  ASSERT_TRUE(bot.WaitUntilPlayable());
  bot.Step(30);
  const json before = bot.State();
  bot.Key("1");
  bot.Step();
  bot.Key("return");  // the next frame: the copy is still growing
  bot.Step(60);
  const json after = bot.State();
  EXPECT_FALSE(after.at("carried").get<bool>());
  EXPECT_EQ(after.at("rack"), before.at("rack"));
  EXPECT_EQ(after.at("board").at("cells"), before.at("board").at("cells"));
  EXPECT_EQ(after.at("score"), before.at("score"));
}

// The same number again puts the piece back; Escape is still the back key and pauses.
TEST_F(KeyboardPlayTest, SameKeyPutsBackAndEscapePauses) {
  GameBot& bot = Start(7);
  ASSERT_TRUE(bot.WaitUntilPlayable());
  bot.Step(30);
  Press("2");
  bot.Step(kPickFrames);
  EXPECT_TRUE(bot.State().at("carried").get<bool>());
  Press("2");
  bot.Step(60);
  EXPECT_FALSE(bot.State().at("carried").get<bool>());
  EXPECT_EQ(bot.State().at("rack").at(1).at("state"), "Show");

  Press("3");
  bot.Back();
  bot.Step(60);
  EXPECT_EQ(bot.State().at("state"), "Pause");
}

}  // namespace
}  // namespace octile::play
