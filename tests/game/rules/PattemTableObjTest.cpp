/*
 * Turns piece-table JSON into PattemTableObj values and checks the result, first on small inline
 * documents and then on the shipped data files. Shapes are compared as sets of cells, which makes
 * the order of the grid irrelevant to a test. The fixture reads pieces.json again for each of its
 * tests, so they share no state, while block.json is read by a single test at the end.
 */
#include "game/rules/PattemTableObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/base/Json.h"

#include "engine/core/AnimationCurve.h"

namespace octile {
namespace {

// A file that can't be opened gives the parser no input, and it throws; the test then fails there
// rather than going on with an empty document.
nlohmann::json Document(const char* file) {
  std::ifstream in(std::string(OCTILE_ASSET_DIR) + "/data/" + file);
  return nlohmann::json::parse(in);
}

// Cells of a shape as (row, column), row 0 the lowest.
std::set<std::pair<int, int>> Cells(const PattemInfor& row) {
  // The grid is one run of cells, five to a row: index 6 is row 6 / 5 = 1, column 6 % 5 = 1.
  std::set<std::pair<int, int>> cells;
  for (std::size_t j = 0; j < row.grid.size(); ++j)
    if (row.grid[j]) cells.emplace(static_cast<int>(j) / 5, static_cast<int>(j) % 5);
  return cells;
}

// "###.." is written first and so lands in row 1, as (1,0) to (1,2); ".#..." is written last and
// becomes row 0, giving (0,1).
TEST(PattemInfor, RowsWrittenTopFirstAreStoredBottomFirst) {
  const auto row = nlohmann::json::parse(R"({"type": "T0", "grid": ["###..", ".#..."]})").get<PattemInfor>();
  EXPECT_EQ(row.type, Types::T0);
  ASSERT_EQ(row.grid.size(), 10u);
  EXPECT_EQ(Cells(row), (std::set<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 1}, {1, 2}}));
}

TEST(PattemTableObj, ReadsShapesAndBands) {
  const auto table = nlohmann::json::parse(R"({
    "listPattemsInfor": [{"type": "O0", "grid": ["#...."]}, {"type": "I1", "grid": ["###.."]}],
    "levelData": [{"level": "Level_2", "Score": 40, "weight": [3, 1]}]
  })")
                         .get<PattemTableObj>();
  ASSERT_EQ(table.listPattemsInfor.size(), 2u);
  EXPECT_EQ(table.listPattemsInfor[1].type, Types::I1);
  ASSERT_EQ(table.levelData.size(), 1u);
  EXPECT_EQ(table.levelData[0].level, Level::Level_2);
  EXPECT_EQ(table.levelData[0].Score, 40);
  EXPECT_EQ(table.levelData[0].weight, (std::vector<int>{3, 1}));
}

// One fault a text, in order: an unknown kind, a row of four characters, a character other than #
// and ., a shape with no cell, a kind given twice, more weights than shapes, a negative weight and
// an unknown level. Keep each text valid JSON: a syntax error throws from the same exception
// family and would meet the expectation before the table is read at all.
TEST(PattemTableObj, RefusesMalformedTables) {
  const char* bad[] = {
      R"({"listPattemsInfor": [{"type": "Q9", "grid": ["#...."]}], "levelData": []})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["#..."]}], "levelData": []})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["#..x."]}], "levelData": []})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["....."]}], "levelData": []})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["#...."]}, {"type": "O0", "grid": ["##..."]}], "levelData": []})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["#...."]}],
          "levelData": [{"level": "Level_1", "Score": 5, "weight": [1, 1]}]})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["#...."]}],
          "levelData": [{"level": "Level_1", "Score": 5, "weight": [-1]}]})",
      R"({"listPattemsInfor": [{"type": "O0", "grid": ["#...."]}],
          "levelData": [{"level": "Level_10", "Score": 5, "weight": [1]}]})",
  };
  for (const char* text : bad)
    EXPECT_THROW(nlohmann::json::parse(text).get<PattemTableObj>(), nlohmann::json::exception) << text;
}

class ShippedPieceTable : public ::testing::Test {
 protected:
  const PattemInfor& Row(Types type) const {
    auto it = std::find_if(table.listPattemsInfor.begin(), table.listPattemsInfor.end(),
                           [type](const PattemInfor& r) { return r.type == type; });
    EXPECT_NE(it, table.listPattemsInfor.end()) << TypeName(type);
    return *it;
  }
  // Read while the fixture is constructed, so a table that is refused fails the test before its
  // body runs.
  PattemTableObj table = Document("pieces.json").get<PattemTableObj>();
};

// Both counts are needed: a kind listed twice in place of another keeps the row count right but
// leaves the set one short.
TEST_F(ShippedPieceTable, HoldsEveryKindOnce) {
  std::set<Types> kinds;
  for (const PattemInfor& row : table.listPattemsInfor) kinds.insert(row.type);
  EXPECT_EQ(table.listPattemsInfor.size(), static_cast<std::size_t>(kTypesCount));
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kTypesCount));
}

TEST_F(ShippedPieceTable, TheKindsTheGameReliesOnHaveTheirShapes) {
  using Cellset = std::set<std::pair<int, int>>;
  EXPECT_EQ(Cells(Row(Types::O0)), (Cellset{{0, 0}}));
  EXPECT_EQ(Cells(Row(Types::I1)), (Cellset{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(Cells(Row(Types::O1)), (Cellset{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(Cells(Row(Types::O2)), (Cellset{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
}

// Mirror images are not turned into each other here, so a left-handed and a right-handed piece
// count as two kinds.
TEST_F(ShippedPieceTable, NoTwoKindsAreTheSameShapeUnderQuarterTurns) {
  // The normal form of a shape: its cells shifted to the origin, smallest of the four turns.
  auto normal = [](std::set<std::pair<int, int>> cells) {
    std::set<std::pair<int, int>> best;
    // Each pass turns the previous result by sending (r, c) to (-c, r), which can go negative,
    // hence the shift. A bar (0,0), (0,1), (0,2) becomes (0,0), (-1,0), (-2,0) and shifts to
    // (0,0), (1,0), (2,0). The lying bar sorts lower, so both give the same normal form.
    for (int turn = 0; turn < 4; ++turn) {
      std::set<std::pair<int, int>> turned;
      for (auto [r, c] : cells) turned.emplace(-c, r);
      cells = turned;
      int minR = 99, minC = 99;
      for (auto [r, c] : cells) minR = std::min(minR, r), minC = std::min(minC, c);
      std::set<std::pair<int, int>> shifted;
      for (auto [r, c] : cells) shifted.emplace(r - minR, c - minC);
      // The empty check takes the first turn as it is; an empty set sorts below every shape and
      // would otherwise never be replaced.
      if (best.empty() || shifted < best) best = shifted;
    }
    return best;
  };
  std::set<std::set<std::pair<int, int>>> shapes;
  for (const PattemInfor& row : table.listPattemsInfor)
    EXPECT_TRUE(shapes.insert(normal(Cells(row))).second) << TypeName(row.type) << " repeats another kind";
}

TEST_F(ShippedPieceTable, BandsRiseAndReachPastAnyRealScore) {
  // Must come first and stop the test, since back() below needs at least one band.
  ASSERT_GE(table.levelData.size(), 6u);
  for (std::size_t i = 1; i < table.levelData.size(); ++i)
    EXPECT_GT(table.levelData[i].Score, table.levelData[i - 1].Score);
  EXPECT_GE(table.levelData.back().Score, 100000);
  for (const LevelData& band : table.levelData) {
    // A band may list fewer weights than there are shapes, but not more, which the reader refuses.
    EXPECT_LE(band.weight.size(), table.listPattemsInfor.size());
    EXPECT_TRUE(std::all_of(band.weight.begin(), band.weight.end(), [](int w) { return w >= 0; }));
  }
}

// Each range is a pair of keys, such as speed0Min and speed0Max; equal ends are allowed, and a
// missing key throws.
TEST(ShippedBlockData, FlyOffRangesAreOrderedAndTheCurveReads) {
  const auto block = Document("block.json");
  for (const char* range : {"speed0", "speedX", "duration"})
    EXPECT_LE(block.at(std::string(range) + "Min").get<float>(), block.at(std::string(range) + "Max").get<float>())
        << range;
  const auto curve = block.at("acScale").get<engine::AnimationCurve>();
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0) << "a fly-off starts at full size";
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1) << "and ends at minScale";
}

}  // namespace
}  // namespace octile
