// Whole games on the rules alone, as the balance simulator plays them.
#include "game/rules/RulesGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>

#include "engine/base/Json.h"
#include "game/rules/PattemTableObj.h"
#include "support/CaseName.h"

namespace octile {
namespace {

// A seeded generator of its own: the games depend on nothing else.
class SeededDice final : public Dice {
 public:
  explicit SeededDice(std::uint32_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

PieceTable ShippedTable() {
  std::ifstream in(std::filesystem::path(OCTILE_ASSET_DIR) / "data" / "pieces.json");
  return PieceTable(nlohmann::json::parse(in).get<PattemTableObj>());
}

class RulesGameTest : public ::testing::TestWithParam<DemoChooser::Policy> {};

TEST_P(RulesGameTest, EveryMoveScoresItsPlacementAndTheGameEndsWhenNothingFits) {
  const PieceTable table = ShippedTable();
  SeededDice dice(3);
  RulesGame game(table, dice);
  for (int round = 0; round < 5; ++round) {
    game.Start();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.board().Count(), 0);
    int lastScore = 0;
    while (game.Play(GetParam())) {
      // A point a cell at least, and no full line left standing.
      EXPECT_GT(game.score(), lastScore);
      EXPECT_EQ(game.board().FullLines().count(), 0);
      lastScore = game.score();
      ASSERT_LT(game.moves(), 5000u) << "a game that does not end";
    }
    EXPECT_TRUE(game.over());
    EXPECT_GT(game.moves(), 0u);
    EXPECT_GE(game.deals(), (game.moves() + 2) / 3);
    // Over is for good until the next start.
    EXPECT_FALSE(game.Play(GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, RulesGameTest,
                         ::testing::Values(DemoChooser::Policy::FirstFit, DemoChooser::Policy::Greedy),
                         [](const auto& policy) { return test::CaseName(DemoChooser::Name(policy.param)); });

}  // namespace
}  // namespace octile
