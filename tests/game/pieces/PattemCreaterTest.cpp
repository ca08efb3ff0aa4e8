/*
 * Checks how pieces are built from a table of shapes, how their cells are pooled, and how the
 * score picks the weights a kind is drawn with. Each fixture fills the table first and then calls
 * Build(), and the tests read the results through the factory. Cells handed back with SetCube come
 * out again on later creates, so a test that returns cells also decides which objects it gets
 * next. The RandomWeight test needs no scene and calls the draw rule directly.
 */
#include "game/pieces/PattemCreater.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameSceneFixture.h"
#include "game/board/CubeUnit.h"
#include "game/pieces/RandomDice.h"

namespace octile {
namespace {

// The grid holds two rows of five, so index j is row j / 5, column j % 5: 5 is (1, 0). Indices
// must stay within 0 to 9, as the write is unchecked.
PattemInfor Shape(Types type, std::vector<int> cells) {
  PattemInfor row{type, std::vector<bool>(10, false)};
  for (int j : cells) row.grid[j] = true;
  return row;
}

class PattemCreaterTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    table.listPattemsInfor = {Shape(Types::L0, {0, 1, 5}), Shape(Types::I1, {0, 1, 2}), Shape(Types::O0, {0})};
    // Weights pair with the shapes by position, so the order of the rows above matters.
    table.levelData = {{Level::Level_1, 100, {1, 1, 1}}};
    Build();
  }
  std::size_t ObjectCount() const { return scene->roots().size(); }
};

TEST_F(PattemCreaterTest, CreatePlacesTheCellsOnTheFrameAtItsScale) {
  const auto cells = factory->Create(Types::L0, {2, 3}, 0.5f);
  ASSERT_EQ(cells.size(), 3u);
  // Columns grow along x and rows along y, each step one scale long: cell 5 is (1, 0), so it lands
  // on (2, 3 + 0.5).
  const engine::Vector3 at[] = {{2, 3, 0}, {2.5f, 3, 0}, {2, 3.5f, 0}};
  const std::pair<int, int> index[] = {{0, 0}, {0, 1}, {1, 0}};
  for (int k = 0; k < 3; ++k) {
    const CubeUnit& c = *cells[k];
    EXPECT_EQ(c.transform().position(), at[k]) << k;
    EXPECT_EQ(c.transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(std::make_pair(c.indexRow, c.indexCol), index[k]);
    EXPECT_EQ(c.scale, 0.5f);
    EXPECT_EQ(c.thisType, Types::L0);
    EXPECT_EQ(c.ID, 1);
    EXPECT_EQ(c.render->sprite(), BlockSprite(c.cubeColor));
  }
  EXPECT_EQ(factory->CreatePattem(Types::I1, {0, 0}, 1).size(), 3u);
}

TEST_F(PattemCreaterTest, EveryPieceIsOneColourOfSix) {
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    const auto cells = factory->Create(Types::L0, {0, 0}, 1);
    for (const CubeUnit* c : cells) EXPECT_EQ(c->cubeColor, cells.front()->cubeColor);
    seen.insert(cells.front()->cubeColor);
    // Returning the cells after each round lets the next one reuse them.
    for (CubeUnit* c : cells) factory->SetCube(c);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

// Returned cells come back last in, first out: a then b go in, so b comes out before a. The root
// count proves that no third clone was made.
TEST_F(PattemCreaterTest, ThePoolClonesWhenEmptyAndReusesTheLastReturnedFirst) {
  const std::size_t before = ObjectCount();
  CubeUnit* a = factory->CreateABlock({0, 0}, 1);
  CubeUnit* b = factory->CreateABlock({0, 0}, 1);
  EXPECT_NE(a, b);
  EXPECT_EQ(ObjectCount(), before + 2);
  factory->SetCube(a);
  factory->SetCube(b);
  EXPECT_EQ(a->transform().position(), engine::Vector3(0, -100, 0));
  // A pooled cell is parked at y = -100 but stays active.
  EXPECT_TRUE(a->GetObj().activeSelf());
  EXPECT_EQ(factory->CreateABlock({0, 0}, 1), b);
  EXPECT_EQ(factory->CreateABlock({0, 0}, 1), a);
  EXPECT_EQ(ObjectCount(), before + 2);
}

TEST_F(PattemCreaterTest, ACellTakenFromThePoolIsReset) {
  CubeUnit* cell = factory->CreateABlockNew({0, 0}, 1, 2);
  cell->SetAlpha(0.38f);
  cell->transform().SetLocalEulerAngles({0, 0, 135});
  cell->SetLayer(5);
  cell->SetSprite(nullptr, 10);
  factory->SetCube(cell);
  // The checks below mean something only if this is the very cell altered above.
  ASSERT_EQ(factory->CreateABlock({4, 5}, 0.8f), cell);
  EXPECT_EQ(cell->render->color(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(cell->transform().localEulerAngles(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(cell->render->sortingOrder(), 0);
  EXPECT_EQ(cell->ID, 1);
  EXPECT_EQ(cell->cubeColor, 2) << "CreateABlock keeps the colour";
  // The sprite was set to null above, so it must be put back from the kept colour.
  EXPECT_EQ(cell->render->sprite(), BlockSprite(2));
  EXPECT_EQ(cell->transform().position(), engine::Vector3(4, 5, 0));
  EXPECT_EQ(cell->transform().localScale(), engine::Vector3(0.8f, 0.8f, 0.8f));
}

TEST_F(PattemCreaterTest, CreateABlockNewShowsTheGivenColour) {
  CubeUnit* cell = factory->CreateABlockNew({1, 2}, 0.5f, 4);
  EXPECT_EQ(cell->cubeColor, 4);
  EXPECT_EQ(cell->render->sprite(), BlockSprite(4));
  EXPECT_EQ(cell->transform().position(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(cell->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(PattemCreaterTest, GetTypeFromStringKnowsOnlyExactNamesOfTheTable) {
  // Matching is case-sensitive, and a name without a row gives O0, even Plus, which is a valid
  // kind.
  const std::pair<const char*, Types> cases[] = {
      {"I1", Types::I1}, {"L0", Types::L0}, {"i1", Types::O0}, {"", Types::O0}, {"Plus", Types::O0}};
  for (auto [text, type] : cases) EXPECT_EQ(factory->GetTypeFromString(text), type) << '"' << text << '"';
}

TEST_F(PattemCreaterTest, AKindMissingFromTheTableIsLoggedAndDealtAsOneCell) {
  std::vector<std::string> lines;
  engine::Log::SetListener([&](std::string_view line) { lines.emplace_back(line); });
  const auto cells = factory->Create(Types::Plus, {3, 3}, 1);
  // The listener holds a reference to the local lines, so it goes before the ASSERT, which can
  // leave the test early.
  engine::Log::SetListener({});
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->thisType, Types::Plus);
  EXPECT_EQ(lines, (std::vector<std::string>{"No shape for piece Plus: dealt as one cell"}));
}

struct DrawCase {
  std::vector<int> weights;
  int r;
  int index;
};

// With (4, 0, 6) the totals are 4, 4, 10: r = 4 stops at index 0 and r = 5 at index 2. Empty or
// all-zero weights give 0.
TEST(PieceTableRandomWeight, ARunningTotalThatReachesRPicksTheIndex) {
  const DrawCase cases[] = {
      // (0, 5, 5): r = 0 picks the weightless first kind, 1 to 5 the second, 6 to 9 the third.
      {{0, 5, 5}, 0, 0},
      {{0, 5, 5}, 1, 1},
      {{0, 5, 5}, 5, 1},
      {{0, 5, 5}, 6, 2},
      {{0, 5, 5}, 9, 2},
      // (4, 0, 6): the middle kind is never picked.
      {{4, 0, 6}, 0, 0},
      {{4, 0, 6}, 4, 0},
      {{4, 0, 6}, 5, 2},
      {{4, 0, 6}, 9, 2},
      {{0, 0, 0}, 0, 0},
      {{}, 0, 0},
  };
  for (const DrawCase& c : cases) EXPECT_EQ(PieceTable::RandomWeight(c.weights, c.r), c.index) << "r = " << c.r;
  for (int r = 0; r < 10; ++r) EXPECT_NE(PieceTable::RandomWeight({4, 0, 6}, r), 1);
}

class PattemCreaterBandsTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    table.listPattemsInfor = {Shape(Types::O0, {0}), Shape(Types::I1, {0, 1, 2}), Shape(Types::O1, {0, 1, 5, 6})};
    table.levelData = {{Level::Level_1, 100, {0, 0, 3}}, {Level::Level_2, 200, {1}}, {Level::Level_3, 300, {2, 2}}};
    Build();
  }
};

// A band's limit is exclusive: 99 is still Level_1, 100 is Level_2. Scores from the last limit up,
// 300 here, fall back to the first band.
TEST_F(PattemCreaterBandsTest, TheFirstBandAboveTheScoreServesIt) {
  const std::pair<int, Level> cases[] = {{0, Level::Level_1},   {99, Level::Level_1},  {100, Level::Level_2},
                                         {199, Level::Level_2}, {200, Level::Level_3}, {299, Level::Level_3},
                                         {300, Level::Level_1}, {5000, Level::Level_1}};
  for (auto [score, level] : cases) EXPECT_EQ(factory->pieces().BandFor(score).level, level) << score;
}

// Score 50 lies in the first band and 150 in the second, whose single weight leaves only the first
// kind to draw.
TEST_F(PattemCreaterBandsTest, DrawsFollowTheBandsWeights) {
  std::set<Types> first, second;
  RandomDice dice;
  for (int i = 0; i < 200; ++i) {
    first.insert(factory->pieces().DrawKind(50, dice));
    second.insert(factory->pieces().DrawKind(150, dice));
  }
  // (0, 0, 3): r = 0 still gives the first kind; the weightless second never comes.
  EXPECT_EQ(first, (std::set<Types>{Types::O0, Types::O1}));
  EXPECT_EQ(second, (std::set<Types>{Types::O0}));
}

}  // namespace
}  // namespace octile
