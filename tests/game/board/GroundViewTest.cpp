/*
 * Shows a piece's ghost on the board with a pool of squares and checks which squares are in use,
 * where they stand and which sprite they wear. SetPattem places one square per cell, in the
 * piece's order, and parks the rest; HideFromBlock parks them from an index on. The list of
 * squares and the list of flags run in parallel, so index k means the same square in both.
 */
#include "game/board/GroundView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameSceneFixture.h"
#include "game/board/CubeUnit.h"
#include "game/settings/PlayModeState.h"

namespace octile {
namespace {

class GroundViewTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    Build([this](engine::Scene& s) {
      engine::GameObject* square = s.CreateTemplate("Ghost");
      square->AddComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0.45f});
      ghost = s.CreateObject("GroundView")->AddComponent<GroundView>();
      // The tests find the pool already filled when Build returns, so the template and the colours
      // have to be set in here.
      ghost->groundTemplate = square;
      ghost->colorCtr = colors;
    });
  }
  engine::Vector3 At(int k) const { return ghost->listBlock[k]->transform().position(); }
  const engine::Sprite* SpriteOf(int k) const {
    return ghost->listBlock[k]->GetComponent<engine::SpriteRenderer>()->sprite();
  }
  int InUse() const {
    int n = 0;
    for (bool used : ghost->check) n += used;
    return n;
  }
  // A piece of `n` cells in a row, coloured `color`.
  std::vector<CubeUnit*> Bar(int n, int color) {
    std::vector<CubeUnit*> cells;
    // Each cell is made as a piece of its own at column i, and together they are passed on as one
    // piece whose anchor is the cell at column 0.
    for (int i = 0; i < n; ++i) cells.push_back(Piece({{0, i}}).front());
    for (CubeUnit* c : cells) c->cubeColor = color;
    return cells;
  }

  GroundView* ghost = nullptr;
};

TEST_F(GroundViewTest, StartsWithNineParkedSquaresOfSpriteOne) {
  ASSERT_EQ(ghost->listBlock.size(), 9u);
  ASSERT_EQ(ghost->check.size(), 9u);
  EXPECT_EQ(InUse(), 0);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(At(k), engine::Vector3(0, -100, 0));
    EXPECT_EQ(SpriteOf(k), BlockSprite(1));
    // A parked square stays active; it is out of sight only because it stands at y = -100.
    EXPECT_TRUE(ghost->listBlock[k]->activeSelf());
  }
}

TEST_F(GroundViewTest, AFiveCellPieceShowsFiveSquaresInItsColour) {
  // A plus sign anchored on its left arm.
  auto piece = Piece({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}});
  for (CubeUnit* c : piece) c->cubeColor = 4;
  ghost->SetPattem(piece, 3, 2);
  // SetPattem also publishes the piece's colour in this shared state.
  EXPECT_EQ(PlayModeState::CURRENT_CUBE_COLOR, 4);
  // The anchor {1, 0} lands on row 3, column 2, which is (2, 3) as x and y. The next cell, {0, 1},
  // is one row lower and one column further right, so it lands on (3, 2).
  const engine::Vector3 expected[] = {{2, 3, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {4, 3, 0}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(At(k), expected[k]) << k;
    EXPECT_EQ(SpriteOf(k), BlockSprite(4));
    EXPECT_TRUE(ghost->check[k]);
  }
  for (int k = 5; k < 9; ++k) {
    EXPECT_EQ(At(k), engine::Vector3(0, -100, 0));
    EXPECT_FALSE(ghost->check[k]);
  }
  ghost->HideFromBlock(0);  // the piece moved over a refused cell
  EXPECT_EQ(InUse(), 0);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(At(k), engine::Vector3(0, -100, 0));
}

TEST_F(GroundViewTest, ALargerPieceGrowsThePoolForGood) {
  ghost->SetPattem(Bar(12, 2), 0, 0);
  ASSERT_EQ(ghost->listBlock.size(), 12u);
  EXPECT_EQ(InUse(), 12);
  EXPECT_EQ(At(11), engine::Vector3(11, 0, 0));
  ghost->SetPattem(Bar(2, 0), 5, 5);
  EXPECT_EQ(ghost->listBlock.size(), 12u);
  EXPECT_EQ(InUse(), 2);
  // Placing the shorter piece must also release the ten squares left over from the longer one,
  // without a call to HideFromBlock in between.
  for (int k = 2; k < 12; ++k) EXPECT_EQ(At(k), engine::Vector3(0, -100, 0));
}

TEST_F(GroundViewTest, HidingFromPastTheEndDoesNothing) {
  ghost->SetPattem(Bar(3, 1), 0, 0);
  ghost->HideFromBlock(12);
  EXPECT_EQ(InUse(), 3);
  EXPECT_EQ(At(2), engine::Vector3(2, 0, 0));
}

TEST_F(GroundViewTest, HideFromBlockParksEverySquareFromTheIndexOn) {
  struct Case {
    int fromIndex;
    int leftInUse;
  };
  // A three-square ghost in a pool of nine.
  const Case cases[] = {{12, 3}, {9, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    // Shown afresh for each case, since the previous one may have parked some of its squares.
    ghost->SetPattem(Bar(3, 1), 0, 0);
    ghost->HideFromBlock(c.fromIndex);
    EXPECT_EQ(InUse(), c.leftInUse) << c.fromIndex;
    for (int k = 0; k < 3; ++k) {
      const engine::Vector3 expected = k < c.leftInUse ? engine::Vector3(k, 0, 0) : engine::Vector3(0, -100, 0);
      EXPECT_EQ(At(k), expected) << c.fromIndex << " / " << k;
    }
  }
}

}  // namespace
}  // namespace octile
