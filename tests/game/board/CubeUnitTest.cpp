/*
 * Drives a single board cell through its sprite choice, rotation, placing, drop and fly-off, and
 * reads the result from its transform, its renderer and the factory's pool. The fixture builds the
 * game scene and takes a fresh cell from the factory for each test. DropDown and Effect run over
 * several frames: the call itself already does the first frame's work, and Step plays the rest.
 */
#include "game/board/CubeUnit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/GameSceneFixture.h"
#include "game/pieces/PattemCreater.h"

namespace octile {
namespace {

class CubeUnitTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    Build();
    cell = factory->CreateABlockNew({0, 0}, 1, 3);
  }
  void ExpectAt(engine::Vector3 expected) const {
    const engine::Vector3 p = cell->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f);
    EXPECT_NEAR(p.y, expected.y, 1e-4f);
    EXPECT_NEAR(p.z, expected.z, 1e-4f);
  }
  CubeUnit* cell = nullptr;
};

// The sprite passed in never shows: BlockSprite(0) goes in each time, yet ID 10 gives the grey
// sprite 6 and the other IDs give the sprite of cubeColor, so colour 3 with ID 1 shows sprite 3.
TEST_F(CubeUnitTest, SetSpriteShowsTheOwnColourOrTheGreyBlock) {
  struct Case {
    int color, newID, sprite;
  };
  const Case cases[] = {{3, 1, 3}, {3, 0, 3}, {3, 10, 6}, {0, 10, 6}, {5, 1, 5}};
  for (const Case& c : cases) {
    cell->cubeColor = c.color;
    cell->SetSprite(BlockSprite(0), c.newID);
    EXPECT_EQ(cell->ID, c.newID);
    EXPECT_EQ(cell->render->sprite(), BlockSprite(c.sprite)) << c.color << " / " << c.newID;
  }
}

// The one-argument form shows exactly the sprite it is given and sets ID to 0; cubeColor plays no
// part.
TEST_F(CubeUnitTest, SetSpriteWithASpriteShowsItAsAPreview) {
  cell->SetSprite(BlockSprite(4));
  EXPECT_EQ(cell->render->sprite(), BlockSprite(4));
  EXPECT_EQ(cell->ID, 0);
}

TEST_F(CubeUnitTest, AlphaAndLayerGoToTheRenderer) {
  cell->SetAlpha(0.38f);
  cell->SetLayer(5);
  EXPECT_EQ(cell->render->color(), engine::Color(1, 1, 1, 0.38f));
  EXPECT_EQ(cell->render->sortingOrder(), 5);
}

// A turn maps (row, col) to (-col, row), here (0, 1) to (-1, 0), and moves the cell by the index
// change times scale: x 1 - 1 = 0, y 0 - 1 = -1.
TEST_F(CubeUnitTest, RotateUnitTurnsAQuarterClockwise) {
  cell->indexRow = 0;
  cell->indexCol = 1;
  cell->scale = 1;
  cell->transform().SetPosition({1, 0, 0});
  cell->RotateUnit();
  EXPECT_EQ(cell->indexRow, -1);
  EXPECT_EQ(cell->indexCol, 0);
  ExpectAt({0, -1, 0});
}

// The indexes go (2, 1), (-1, 2), (-2, -1), (1, -2) and back to (2, 1). Positions move by
// differences, so the start need not match the indexes.
TEST_F(CubeUnitTest, FourTurnsComeBackToTheStart) {
  cell->indexRow = 2;
  cell->indexCol = 1;
  cell->scale = 0.5f;
  cell->transform().SetPosition({3, 4, 0});
  for (int i = 0; i < 4; ++i) cell->RotateUnit();
  EXPECT_EQ(cell->indexRow, 2);
  EXPECT_EQ(cell->indexCol, 1);
  ExpectAt({3, 4, 0});
}

// The second argument is an offset in cells, taken off before scaling: x = 10 + (2 - 1) * 0.5, y =
// 20 + (1 - 0.5) * 0.5.
TEST_F(CubeUnitTest, MoveCenterPosPlacesTheCellAroundTheCentre) {
  cell->indexRow = 1;
  cell->indexCol = 2;
  cell->scale = 0.5f;
  cell->MoveCenterPos({10, 20}, {1, 0.5f});
  ExpectAt({10.5f, 20.25f, 0});
}

TEST_F(CubeUnitTest, DropWithoutMoveTimeLandsAtOnceAndOnlySettlesTheSize) {
  Step();
  cell->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  cell->DropDown({2, 9, 0}, {4, 1, 0}, 0);
  ExpectAt({4, 1, 0});
  const float afterStart = cell->transform().localScale().x;
  EXPECT_GT(afterStart, 0.5f);
  EXPECT_LT(afterStart, 1.0f);
  Step();
  EXPECT_GT(cell->transform().localScale().x, afterStart);
  ExpectAt({4, 1, 0});
  Step(8);  // 0.12 s of settling have passed
  EXPECT_EQ(cell->transform().localScale(), engine::Vector3::One());
}

TEST_F(CubeUnitTest, DropMovesInAStraightLineThenSnapsOntoTheTarget) {
  // DropDown adds a frame time within the call, so one frame must have run before it for that time
  // to be there.
  Step();
  cell->DropDown({0, 0, 0}, {3, 6, 0}, 0.05f);
  ExpectAt({1, 2, 0});  // one frame of three
  Step();
  ExpectAt({2, 4, 0});
  Step(2);
  ExpectAt({3, 6, 0});
}

TEST_F(CubeUnitTest, FlyOffFollowsItsParabolaAndEndsInThePool) {
  // Equal minimum and maximum leave no spread in speed and duration, so the path can be computed.
  // The sideways direction stays open, hence the abs below.
  cell->speed0Min = cell->speed0Max = 4;
  cell->speedXMin = cell->speedXMax = 1;
  cell->durationMin = cell->durationMax = 0.5f;
  cell->G = -10;
  cell->minScale = 0.3f;
  cell->acScale = engine::AnimationCurve::Linear(0, 0, 1, 1);
  cell->transform().SetPosition({2, 3, 0});
  Step();
  cell->Effect();
  EXPECT_EQ(cell->render->sortingOrder(), 3);
  // Effect counts one frame itself, so 14 more make 15/60 s. Halfway through the 0.5 s the linear
  // curve has taken the size from 1 to 1 - 0.5 * 0.7 = 0.65.
  Step(14);  // t = 0.25 s
  const engine::Vector3 p = cell->transform().position();
  EXPECT_NEAR(std::abs(p.x - 2), 0.25f, 1e-4f);
  EXPECT_NEAR(p.y, 3 + 4 * 0.25f - 5 * 0.0625f, 1e-4f);
  EXPECT_NEAR(cell->transform().localScale().x, 0.65f, 1e-4f);
  EXPECT_TRUE(factory->listCube.empty());
  Step(17);  // past 0.5 s, with room for the float sum of frame times
  ASSERT_EQ(factory->listCube.size(), 1u);
  EXPECT_EQ(factory->listCube.front(), cell);
  ExpectAt({0, -100, 0});
}

// Column is x and row is y, so row 4, column 6 lies at (6, 4). An O1 cell keeps its place in
// ApplyRotate.
TEST_F(CubeUnitTest, ApplyRotateSnapsToTheBoardCellExceptForTheSquare) {
  cell->row = 4;
  cell->col = 6;
  EXPECT_EQ(cell->GetCorrectPos(), engine::Vector2(6, 4));
  cell->transform().SetPosition({1, 1, 0});
  cell->thisType = Types::O1;
  cell->ApplyRotate();
  ExpectAt({1, 1, 0});
  cell->thisType = Types::L0;
  cell->ApplyRotate();
  ExpectAt({6, 4, 0});
}

// A clone that kept the template's renderer pointer would paint the template instead of itself.
TEST_F(CubeUnitTest, AClonedCellDrawsWithItsOwnRenderer) {
  EXPECT_EQ(cell->render, cell->GetObj().GetComponent<engine::SpriteRenderer>());
  EXPECT_NE(cell->render, cubeTemplate->GetComponent<engine::SpriteRenderer>());
}

}  // namespace
}  // namespace octile
