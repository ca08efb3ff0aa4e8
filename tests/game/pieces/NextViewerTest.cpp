// A rack slot: how a dealt piece is turned, centred and grown in, its dimming, the press that
// picks it up and the flight home.
#include "game/pieces/NextViewer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/VectorNear.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameFixture.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/PlaneView.h"
#include "game/rules/Types.h"
#include "game/settings/GameDefine.h"
#include "support/CaseName.h"

namespace octile {
namespace {

// Fixture for the slot tests. Each one, the parameterised ones included, starts from a freshly
// built game, and slots are filled by ShowPiece, which leaves the piece at full size, or by Deal,
// which leaves it still growing in.
class NextViewerTest : public GameFixture {
 protected:
  void SetUp() override { BuildGame(); }

  // A cell's place relative to the slot, in cells of the slot's size.
  engine::Vector2 Offset(int k, const CubeUnit* cell) const {
    // Dividing by the slot's full scale turns world distance into cells, so the result can be set
    // against indexRow and indexCol. It holds only for a piece at full size; in mid-growth the
    // spacing is smaller.
    const engine::Vector3 p = PositionOf(cell);
    return engine::Vector2{p.x - SlotPos(k).x, p.y - SlotPos(k).y} / slots[k]->scale;
  }
  static float Alpha(const CubeUnit* cell) { return cell->render->color().a; }
};

// The centroid is the mean of the cell indices: columns (0+1+0+0)/4 = 0.25, rows (0+0+1+2)/4 =
// 0.75. The cell at row 2, column 0 therefore stands at (-0.25, 1.25) from the slot.
TEST_F(NextViewerTest, PieceIsCentredOnTheCentroidOfItsCells) {
  ShowPiece(0, Types::LB0);  // cells (0,0), (0,1), (1,0), (2,0)
  ASSERT_EQ(slots[0]->listBlock.size(), 4u);
  for (const CubeUnit* cell : slots[0]->listBlock) {
    const engine::Vector2 offset = Offset(0, cell);
    EXPECT_NEAR(offset.x, cell->indexCol - 0.25f, 1e-4f);
    EXPECT_NEAR(offset.y, cell->indexRow - 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(cell->transform().localScale().x, slots[0]->scale);
  }
}

// `dealt` is the number of quarter turns asked for, `rotateTime` the number the slot must report:
// the same for a kind that turns, 0 for one that does not.
struct TurnCase {
  Types type;
  int dealt;
  int rotateTime;
  friend std::ostream& operator<<(std::ostream& os, const TurnCase& c) { return os << TypeName(c.type); }
};

class NextViewerTurnTest : public NextViewerTest, public ::testing::WithParamInterface<TurnCase> {};

// A piece straight from the factory is the reference for the unturned shape. Its indices are
// copied out first, because its cells go back to the factory before the slot gets its own piece.
TEST_P(NextViewerTurnTest, OnlyTurnableKindsKeepTheirDealtTurns) {
  const TurnCase c = GetParam();
  const std::vector<CubeUnit*> fresh = factory->Create(c.type, {0, 0}, 1);
  std::vector<std::pair<int, int>> unturned;
  for (const CubeUnit* cell : fresh) unturned.emplace_back(cell->indexRow, cell->indexCol);
  for (CubeUnit* cell : fresh) factory->SetCube(cell);

  ShowPiece(1, c.type, c.dealt);
  EXPECT_EQ(slots[1]->rotateTime, c.rotateTime);
  // The cells are compared in list order, and only where no turn is expected. For L0 and Plus the
  // turn count alone is checked here.
  if (c.rotateTime == 0) {
    ASSERT_EQ(slots[1]->listBlock.size(), unturned.size());
    for (std::size_t i = 0; i < unturned.size(); ++i) {
      EXPECT_EQ(slots[1]->listBlock[i]->indexRow, unturned[i].first);
      EXPECT_EQ(slots[1]->listBlock[i]->indexCol, unturned[i].second);
    }
  }
}

// I1 dealt with 0 turns is a kind that can turn but was not asked to, so its cells must match the
// reference as well.
INSTANTIATE_TEST_SUITE_P(Kinds, NextViewerTurnTest,
                         ::testing::Values(TurnCase{Types::O0, 3, 0}, TurnCase{Types::O1, 2, 0},
                                           TurnCase{Types::I3, 1, 0}, TurnCase{Types::L0, 3, 3},
                                           TurnCase{Types::I1, 0, 0}, TurnCase{Types::Plus, 2, 2}),
                         [](const auto& testCase) { return std::string(TypeName(testCase.param.type)); });

// A quarter turn takes (row, col) to (-col, row), so (0,1) becomes (-1,0) and (0,2) becomes
// (-2,0). The mean row is then -1, which puts the three cells at 1, 0 and -1 from the slot's
// centre.
TEST_F(NextViewerTest, AQuarterTurnMakesAHorizontalBarGrowDownward) {
  ShowPiece(0, Types::I1, 1);
  const std::vector<std::pair<int, int>> expected{{0, 0}, {-1, 0}, {-2, 0}};
  ASSERT_EQ(slots[0]->listBlock.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const CubeUnit* cell = slots[0]->listBlock[i];
    EXPECT_EQ(cell->indexRow, expected[i].first);
    EXPECT_EQ(cell->indexCol, expected[i].second);
    // Re-centred afterwards: a vertical bar through the slot's centre.
    EXPECT_NEAR(Offset(0, cell).x, 0, 1e-4f);
    EXPECT_NEAR(Offset(0, cell).y, cell->indexRow + 1.0f, 1e-4f);
  }
}

TEST_F(NextViewerTest, GrowInFollowsItsCurveUnclampedAndEndsAtFullSize) {
  // The curve overshoots to 1.4 halfway and must be in place before the deal starts the growth. A
  // clamped curve would never pass 1; the check asks for 1.3 because frames may not land exactly
  // on the peak.
  slots[0]->ac = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.4f, 0, 0}, {1, 1, 0, 0}});
  Deal(0, Types::I0, 0);
  float largest = 0;
  bool grewOutOfTheCentre = true;
  for (int frame = 0; frame < FramesFor(slots[0]->duration); ++frame) {
    const float size = slots[0]->listBlock[1]->transform().localScale().x;
    largest = std::max(largest, size);
    // Spacing shrinks with the size: the piece grows out of the slot's centre.
    const float spacing = PositionOf(slots[0]->listBlock[1]).x - PositionOf(slots[0]->listBlock[0]).x;
    // The two cells are neighbours, so at any moment their distance must equal the size of one
    // cell.
    grewOutOfTheCentre = grewOutOfTheCentre && std::abs(spacing - size) < 1e-4f;
    Step();
  }
  EXPECT_GT(largest, slots[0]->scale * 1.3f);
  EXPECT_TRUE(grewOutOfTheCentre);
  EXPECT_FALSE(slots[0]->scaling());
  EXPECT_FLOAT_EQ(slots[0]->listBlock[0]->transform().localScale().x, slots[0]->scale);
  EXPECT_NEAR(Offset(0, slots[0]->listBlock[0]).x, -0.5f, 1e-4f);
}

TEST_F(NextViewerTest, DimsWhileItFitsNowhereAndBrightensWhenItFitsAgain) {
  ShowPiece(0, Types::O1);
  FillBoardExcept({{0, 0}, {7, 7}});
  const CubeUnit* cell = slots[0]->listBlock[0];
  // The share of the fade that one frame covers. The alpha runs between 1 and 0.38, hence the
  // factor 0.62 below.
  const float step = kFrame / slots[0]->durationLight;

  slots[0]->CheckImpossible();
  EXPECT_EQ(slots[0]->state, NextViewer::State::Hide);
  EXPECT_NEAR(Alpha(cell), 1 - 0.62f * step, 1e-4f);  // the fade's first step runs at once
  Step(3);
  EXPECT_NEAR(Alpha(cell), 1 - 0.62f * 4 * step, 1e-4f);
  // Already dimmed: the fade goes on and does not start again.
  slots[0]->CheckImpossible();
  EXPECT_EQ(slots[0]->state, NextViewer::State::Hide);
  Step();
  // Four steps before the second check and one after make five. A restarted fade would be back
  // near its first step.
  EXPECT_NEAR(Alpha(cell), 1 - 0.62f * 5 * step, 1e-4f);
  Step(FramesFor(slots[0]->durationLight));
  EXPECT_FLOAT_EQ(Alpha(cell), GameDefine::pattemDarkAlpha);

  // Emptying the board does not brighten the piece by itself; the next check finds room and turns
  // the fade round, starting from the dark alpha.
  grid->SetAllBlock();
  slots[0]->CheckImpossible();
  EXPECT_EQ(slots[0]->state, NextViewer::State::Show);
  EXPECT_NEAR(Alpha(cell), 0.38f + 0.62f * step, 1e-4f);
  Step(FramesFor(slots[0]->durationLight));
  EXPECT_FLOAT_EQ(Alpha(cell), GameDefine::pattemLightAlpha);
}

TEST_F(NextViewerTest, EmptyingTheSlotEndsItsFadeSoTheNextPieceIsNotDimmed) {
  ShowPiece(0, Types::O1);
  FillBoardExcept({{0, 0}, {7, 7}});
  slots[0]->CheckImpossible();
  Step(2);
  // Guards the premise: with the fade already over, nothing would be left to spoil the next piece.
  ASSERT_GT(Alpha(slots[0]->listBlock[0]), GameDefine::pattemDarkAlpha);  // still fading
  grid->SetAllBlock();
  slots[0]->SetAllBlock();
  slots[0]->state = NextViewer::State::Null;
  ShowPiece(0, Types::O1);  // outlasts the old fade
  for (const CubeUnit* cell : slots[0]->listBlock) EXPECT_FLOAT_EQ(Alpha(cell), GameDefine::pattemLightAlpha);
}

// Even on a full board the slot stays Null. Marked Hide, it would pass for a dimmed piece, and
// dimmed pieces hold back the next deal.
TEST_F(NextViewerTest, AnEmptySlotIsNeverMarked) {
  FillBoardExcept({});
  slots[2]->CheckImpossible();
  EXPECT_EQ(slots[2]->state, NextViewer::State::Null);
}

struct PressCase {
  const char* name;
  NextViewer::State slot;
  MainState::State game;
  bool picked;
  friend std::ostream& operator<<(std::ostream& os, const PressCase& c) { return os << c.name; }
};

class NextViewerPressTest : public NextViewerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(NextViewerPressTest, PressPicksUpOnlyAShownPieceInPlay) {
  const PressCase c = GetParam();
  ShowPiece(1, Types::L0);
  const engine::Vector3 home = PositionOf(slots[1]->listBlock[0]);
  // The states are forced after the piece is shown, without a fit check, so the outcome depends on
  // these two values alone.
  slots[1]->state = c.slot;
  MainState::SetState(c.game);
  Press(SlotPos(1));
  Step();
  EXPECT_EQ(drag->state == PlaneView::State::Drag, c.picked);
  EXPECT_EQ(drag->listBlock.size(), c.picked ? slots[1]->listBlock.size() : 0u);
  // Picking up does not change the slot's state: it stays Show while the copy is carried.
  EXPECT_EQ(slots[1]->state, c.slot);
  if (c.picked) {
    EXPECT_EQ(drag->selected, 1);
    EXPECT_FLOAT_EQ(PositionOf(slots[1]->listBlock[0]).y, -100);  // parked while carried
  } else {
    EXPECT_TRUE(test::VectorNear(PositionOf(slots[1]->listBlock[0]), home));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextViewerPressTest,
    ::testing::Values(PressCase{"shown in game", NextViewer::State::Show, MainState::State::Ingame, true},
                      PressCase{"hidden in game", NextViewer::State::Hide, MainState::State::Ingame, false},
                      PressCase{"shown paused", NextViewer::State::Show, MainState::State::Pause, false},
                      PressCase{"shown at game over", NextViewer::State::Show, MainState::State::GameOver, false},
                      PressCase{"shown waiting", NextViewer::State::Show, MainState::State::Waiting, false}),
    test::ByName);

TEST_F(NextViewerTest, PressDuringTheGrowInPicksThePieceUpAtFullSize) {
  Deal(0, Types::I1, 0);
  // Only a shown piece can be picked up, so the state is set by hand while the growth is still
  // running.
  slots[0]->state = NextViewer::State::Show;
  Step(3);
  ASSERT_TRUE(slots[0]->scaling());
  Press(SlotPos(0));
  Step();
  // The press has to finish the growth at once, as the copy takes its size and spacing from the
  // slot's cells.
  EXPECT_FALSE(slots[0]->scaling());
  EXPECT_FLOAT_EQ(slots[0]->listBlock[0]->transform().localScale().x, slots[0]->scale);
  Step(FramesFor(drag->duration));
  // The copy was taken from the full-size piece: grown, its cells stand one board cell apart.
  EXPECT_NEAR(PositionOf(drag->listBlock[1]).x - PositionOf(drag->listBlock[0]).x, 1, 1e-4f);
  EXPECT_NEAR(PositionOf(drag->listBlock[2]).x - PositionOf(drag->listBlock[0]).x, 2, 1e-4f);
}

TEST_F(NextViewerTest, FlightHomeIsCappedAndLandsAtFullSlotSize) {
  ShowPiece(2, Types::I0);
  slots[2]->speed = 1;  // uncapped, the flight below would take seconds
  // With a linear curve the height falls evenly, so a piece just short of landing is still
  // measurably above its home.
  slots[2]->goHomeAc = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<engine::Vector3> homes;
  for (const CubeUnit* cell : slots[2]->listBlock) homes.push_back(PositionOf(cell));

  std::vector<CubeUnit*> far = Piece({{0, 0}, {0, 1}});
  far[0]->transform().SetPosition({0, 8, 0});
  far[1]->transform().SetPosition({1, 8, 0});
  for (CubeUnit* cell : far) cell->transform().SetLocalScale({1, 1, 1});
  slots[2]->ShowAllBlock(far);
  EXPECT_TRUE(slots[2]->runningHome());
  EXPECT_EQ(slots[2]->listBlock[0]->render->sortingOrder(), NextViewer::kGoHomeLayer);

  // The two checks bracket the landing within three frames: still flying before them, home after
  // them. This pins the cap from both sides.
  Step(FramesFor(NextViewer::kMaxGoHomeTime) - 4);
  EXPECT_GT(PositionOf(slots[2]->listBlock[0]).y, homes[0].y + 0.1f);  // still on its way
  Step(3);
  EXPECT_FALSE(slots[2]->runningHome());
  for (std::size_t i = 0; i < homes.size(); ++i) {
    EXPECT_TRUE(test::VectorNear(PositionOf(slots[2]->listBlock[i]), homes[i]));
    EXPECT_FLOAT_EQ(slots[2]->listBlock[i]->transform().localScale().x, slots[2]->scale);
  }
}

// Unlike a dealt turn, this one does not re-centre the piece. The third cell goes from (0,2) to
// (-2,0), two slot cells below the first.
TEST_F(NextViewerTest, TurningOneQuarterKeepsThePieceWhereItIs) {
  ShowPiece(0, Types::I1);
  const engine::Vector3 first = PositionOf(slots[0]->listBlock[0]);
  slots[0]->RotatePattemHardTime(1);
  EXPECT_EQ(slots[0]->rotateTime, 1);
  EXPECT_TRUE(test::VectorNear(PositionOf(slots[0]->listBlock[0]), first));  // turned about the first cell
  EXPECT_NEAR(PositionOf(slots[0]->listBlock[2]).y, first.y - 2 * slots[0]->scale, 1e-4f);
  // The new places are the homes: a grow-in or a flight ends there.
  slots[0]->ShowAllBlock(slots[0]->listBlock);
  Step(FramesFor(NextViewer::kMaxGoHomeTime));
  EXPECT_NEAR(PositionOf(slots[0]->listBlock[2]).y, first.y - 2 * slots[0]->scale, 1e-4f);
}

}  // namespace
}  // namespace octile
