// The rack: what a deal may hold, when the game is over, the dimming after a placement and the
// last-spot hint.
#include "game/pieces/NextViewerControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorNear.h"
#include "game/GameFixture.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/RandomDice.h"
#include "game/ui/InGameScript.h"
#include "support/CaseName.h"

namespace octile {
namespace {

PattemInfor Row(const PattemTableObj& table, Types type) {
  return *std::find_if(table.listPattemsInfor.begin(), table.listPattemsInfor.end(),
                       [type](const PattemInfor& row) { return row.type == type; });
}

class NextViewerControlTest : public GameFixture {
 protected:
  // The shipped shapes of `kinds`, in that order, with one band of `weight`.
  void UseTable(const std::vector<Types>& kinds, std::vector<int> weight) {
    PattemTableObj small;
    for (Types type : kinds) small.listPattemsInfor.push_back(Row(table, type));
    small.levelData.push_back({Level::Level_1, 1000, std::move(weight)});
    table = small;
  }
  std::array<Types, 3> Kinds() const { return {slots[0]->myType, slots[1]->myType, slots[2]->myType}; }
  int Count(NextViewer::State state) const {
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [state](const NextViewer* s) { return s->state == state; }));
  }
  bool FitsSomewhere(int k) const { return !grid->InvalidPlacePattem(slots[k]->listBlock); }
  // Two free cells in every row and every column, no two side by side: only one-cell pieces
  // fit, and filling one hole completes no line.
  static std::vector<std::pair<int, int>> IsolatedHoles() {
    std::vector<std::pair<int, int>> holes;
    for (int r = 0; r < 8; ++r) {
      holes.emplace_back(r, 3 * r % 8);
      holes.emplace_back(r, (3 * r + 4) % 8);
    }
    return holes;
  }
};

TEST_F(NextViewerControlTest, ADealNeverHoldsThreeO2ButMayHoldTwo) {
  UseTable({Types::O0, Types::O2}, {1, 3});  // O2 half of the time
  BuildGame();
  bool sawTwo = false;
  for (int deal = 0; deal < 60; ++deal) {
    rack->ReSetNewPattems();
    const std::array<Types, 3> kinds = Kinds();
    const auto o2 = std::count(kinds.begin(), kinds.end(), Types::O2);
    ASSERT_LE(o2, 2);
    sawTwo = sawTwo || o2 == 2;
  }
  EXPECT_TRUE(sawTwo);
}

TEST_F(NextViewerControlTest, ADealBoundToO2AloneEndsWithTwoO2AndAPieceOfAnotherKind) {
  UseTable({Types::O2, Types::O0}, {1});  // the draw never gives O0
  BuildGame();
  rack->GetNewPattems();
  EXPECT_EQ(Kinds(), (std::array<Types, 3>{Types::O2, Types::O2, Types::O0}));
  EXPECT_EQ(Count(NextViewer::State::Show), 3);
}

TEST_F(NextViewerControlTest, OnABoardWhereOnlyOneCellFitsTheDealStillHoldsAMove) {
  BuildGame();
  FillBoardExcept(IsolatedHoles());
  rack->GetNewPattems();
  EXPECT_GE(Count(NextViewer::State::Show), 1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(slots[k]->state == NextViewer::State::Show, FitsSomewhere(k)) << "slot " << k;
    EXPECT_EQ(FitsSomewhere(k), slots[k]->myType == Types::O0) << "slot " << k;
  }
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

TEST_F(NextViewerControlTest, WhenNoKindOfTheBandFitsTheDealTakesKindsThatDo) {
  UseTable({Types::O2, Types::I3, Types::O1, Types::O0}, {1, 1});
  BuildGame();
  FillBoardExcept({{3, 3}, {3, 4}, {4, 3}, {4, 4}});
  std::map<Types, int> dealt;
  for (int deal = 0; deal < 10; ++deal) {
    rack->ReSetNewPattems();
    for (int k = 0; k < 3; ++k) {
      ++dealt[slots[k]->myType];
      EXPECT_EQ(slots[k]->state, NextViewer::State::Show);
    }
  }
  // Neither is weighed by the band: both come, and nothing else.
  EXPECT_EQ(dealt.size(), 2u);
  EXPECT_GT(dealt[Types::O1], 5);
  EXPECT_GT(dealt[Types::O0], 5);
}

TEST_F(NextViewerControlTest, PastTheBoundTheBandStillWeighsTheKindsThatFit) {
  // The ordinary draw never reaches a last kind of weight 1: it always gives O2, which finds
  // no room; of the kinds that fit, the band weighs only O1.
  UseTable({Types::O2, Types::O1, Types::O0}, {5, 1, 0});
  BuildGame();
  FillBoardExcept({{3, 3}, {3, 4}, {4, 3}, {4, 4}});
  for (int deal = 0; deal < 5; ++deal) {
    rack->ReSetNewPattems();
    EXPECT_EQ(Kinds(), (std::array<Types, 3>{Types::O1, Types::O1, Types::O1}));
  }
}

TEST_F(NextViewerControlTest, ADealDrawsItsKindsThenItsColoursThenItsTurns) {
  // Kinds that are always turned, on an empty board: the first draw is accepted.
  UseTable({Types::I0, Types::I1, Types::L0, Types::T0, Types::Z0}, {1, 1, 1, 1, 1});
  BuildGame();
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    engine::Random::Seed(seed);
    rack->ReSetNewPattems();
    engine::Random::Seed(seed);
    std::array<Types, 3> kinds{};
    std::array<int, 3> colours{};
    std::array<int, 3> turns{};
    RandomDice dice;
    for (Types& kind : kinds) kind = factory->pieces().DrawKind(0, dice);
    for (int& colour : colours) colour = engine::Random::Range(0, 6);
    for (int& turn : turns) turn = engine::Random::Range(0, 4);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", slot " << k);
      EXPECT_EQ(slots[k]->myType, kinds[k]);
      EXPECT_EQ(slots[k]->listBlock.front()->cubeColor, colours[k]);
      EXPECT_EQ(slots[k]->rotateTime, turns[k]);
    }
  }
}

TEST_F(NextViewerControlTest, ABoardOnWhichNoKindFitsEndsTheGameAtTheDeal) {
  UseTable({Types::O1, Types::O2}, {1, 1});
  BuildGame();
  FillBoardExcept(IsolatedHoles());
  rack->GetNewPattems();
  EXPECT_EQ(Count(NextViewer::State::Hide), 3);
  EXPECT_EQ(MainState::state, MainState::State::Waiting);  // the game-over screen took over
}

TEST_F(NextViewerControlTest, TheBandIsChosenByTheScoreInFives) {
  UseTable({Types::O1, Types::I1}, {});
  table.levelData = {{Level::Level_1, 1, {1, 0}}, {Level::Level_2, 1000, {0, 100}}};
  BuildGame();
  auto i1InTenDeals = [this](int score) {
    hud->scoreInt = score;
    int count = 0;
    for (int deal = 0; deal < 10; ++deal) {
      rack->ReSetNewPattems();
      const std::array<Types, 3> kinds = Kinds();
      count += static_cast<int>(std::count(kinds.begin(), kinds.end(), Types::I1));
    }
    return count;
  };
  EXPECT_EQ(i1InTenDeals(4), 0);   // 4 / 5 = 0: the first band
  EXPECT_GT(i1InTenDeals(5), 20);  // 5 / 5 = 1: the second
}

TEST_F(NextViewerControlTest, TheLastPieceOfADealBringsThreeNewOnesAndNoGameOver) {
  BuildGame();
  ShowPiece(2, Types::O0);
  Drop(2, 4, 4);
  ASSERT_NE(grid->grid[4][4], nullptr);
  EXPECT_EQ(Count(NextViewer::State::Null), 0);
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

TEST_F(NextViewerControlTest, TwoPiecesLeftThatFitNowhereEndTheGame) {
  BuildGame();
  FillBoardExcept(IsolatedHoles());
  ShowPiece(0, Types::O0);
  ShowPiece(1, Types::O1);
  ShowPiece(2, Types::I1);
  slots[1]->CheckImpossible();
  slots[2]->CheckImpossible();
  ASSERT_EQ(Count(NextViewer::State::Hide), 2);
  Drop(0, 0, 0);
  ASSERT_NE(grid->grid[0][0], nullptr);
  // Dimmed pieces keep the rack from being empty: no new deal, the game is over instead.
  EXPECT_EQ(slots[1]->myType, Types::O1);
  EXPECT_EQ(slots[2]->myType, Types::I1);
  EXPECT_EQ(Count(NextViewer::State::Hide), 2);
  EXPECT_EQ(MainState::state, MainState::State::Waiting);
}

// One piece left that fits keeps the game going, with the misfit dimmed.
TEST_F(NextViewerControlTest, OneFittingPieceKeepsPlaying) {
  BuildGame();
  FillBoardExcept(IsolatedHoles());
  ShowPiece(0, Types::O0);
  ShowPiece(1, Types::O0);
  ShowPiece(2, Types::O1);
  slots[2]->CheckImpossible();
  Drop(0, 0, 0);
  EXPECT_EQ(slots[0]->state, NextViewer::State::Null);
  EXPECT_EQ(slots[1]->state, NextViewer::State::Show);
  EXPECT_EQ(slots[2]->state, NextViewer::State::Hide);
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

TEST_F(NextViewerControlTest, ADimmedPieceBrightensWhenAPlacementClearsRoomForIt) {
  BuildGame();
  std::vector<std::pair<int, int>> holes = IsolatedHoles();
  std::erase(holes, std::pair{0, 4});  // (0, 0) is the last hole of row 0
  FillBoardExcept(holes);
  ShowPiece(0, Types::O0);
  ShowPiece(1, Types::I2);
  slots[1]->CheckImpossible();
  ASSERT_EQ(slots[1]->state, NextViewer::State::Hide);
  Drop(0, 0, 0);
  ASSERT_EQ(grid->grid[0][5], nullptr);  // row 0 went
  EXPECT_EQ(slots[1]->state, NextViewer::State::Show);
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

// The hint, on a board where I1 fits only at row 2, columns 2 to 4, and O0 in three places.
struct HelpCase {
  const char* name;
  std::array<std::optional<Types>, 3> pieces;  // none: an empty slot
  bool markersBefore;                          // a hint is up before the check
  std::size_t markersAfter;
  friend std::ostream& operator<<(std::ostream& os, const HelpCase& c) { return os << c.name; }
};

class NextViewerControlHelpTest : public NextViewerControlTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(NextViewerControlHelpTest, HintShowsTheOneSpotOfTheLastPieceThatFits) {
  const HelpCase c = GetParam();
  BuildGame();
  FillBoardExcept({{2, 2}, {2, 3}, {2, 4}});
  for (int k = 0; k < 3; ++k)
    if (c.pieces[k]) {
      ShowPiece(k, *c.pieces[k]);
      slots[k]->CheckImpossible();
    }
  if (c.markersBefore) hints->ShowHelp(Piece({{0, 0}}), {6, 6});
  rack->CheckHelp();
  ASSERT_EQ(hints->listBlockActive.size(), c.markersAfter);
  if (c.markersAfter == 3)
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Vector3 p = hints->listBlockActive[i]->transform().position();
      EXPECT_TRUE(test::VectorNear(p, {2.0f + static_cast<float>(i), 2, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextViewerControlHelpTest,
    ::testing::Values(HelpCase{"OnlyPieceFitsOnce", {std::nullopt, Types::I1, std::nullopt}, false, 3},
                      HelpCase{"OthersDimmed", {Types::O1, std::nullopt, Types::I1}, false, 3},
                      HelpCase{"FitsThrice", {Types::O0, std::nullopt, std::nullopt}, true, 0},
                      HelpCase{"TwoUndimmedLeaveTheMarkers", {Types::I1, Types::O0, std::nullopt}, true, 1},
                      HelpCase{"TwoUndimmedShowNone", {Types::I1, Types::O0, std::nullopt}, false, 0},
                      HelpCase{"EmptyRack", {std::nullopt, std::nullopt, std::nullopt}, true, 0}),
    test::ByName);

}  // namespace
}  // namespace octile
