/*
 * Marks the cells a piece would cover at a given position, using markers that move between an
 * active and a disabled list. ShowHelp takes markers from the end of the disabled list and makes
 * new ones when it is empty; HideAllBlock switches them off and puts them back. The tests
 * therefore compare pointers, not just counts, to see that markers are reused.
 */
#include "game/board/ShowHelpCtr.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameSceneFixture.h"

namespace octile {
namespace {

class ShowHelpCtrTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    Build([this](engine::Scene& s) {
      engine::GameObject* marker = s.CreateTemplate("Hint");
      marker->AddComponent<engine::SpriteRenderer>(BlockSprite(6));
      help = s.CreateObject("ShowHelpCtr")->AddComponent<ShowHelpCtr>();
      help->groundTemplate = marker;
    });
  }
  ShowHelpCtr* help = nullptr;
};

TEST_F(ShowHelpCtrTest, MarksEveryCellThePieceWouldCover) {
  // The position is x then y, column 2 and row 5, while the piece's cells are row then column; the
  // second cell is one row up, at (2, 6).
  help->ShowHelp(Piece({{0, 0}, {1, 0}}), {2, 5});
  ASSERT_EQ(help->listBlockActive.size(), 2u);
  EXPECT_EQ(help->listBlockActive[0]->transform().position(), engine::Vector3(2, 5, 0));
  EXPECT_EQ(help->listBlockActive[1]->transform().position(), engine::Vector3(2, 6, 0));
  for (engine::GameObject* m : help->listBlockActive) EXPECT_TRUE(m->activeSelf());
}

TEST_F(ShowHelpCtrTest, PositionsAreRelativeToTheAnchor) {
  help->ShowHelp(Piece({{1, 1}, {0, 0}}), {4, 4});
  ASSERT_EQ(help->listBlockActive.size(), 2u);
  EXPECT_EQ(help->listBlockActive[0]->transform().position(), engine::Vector3(4, 4, 0));
  // The first cell, {1, 1}, is the anchor and takes (4, 4) itself, so {0, 0} lies one row down and
  // one column left of it.
  EXPECT_EQ(help->listBlockActive[1]->transform().position(), engine::Vector3(3, 3, 0));
}

TEST_F(ShowHelpCtrTest, HiddenMarkersAreReusedLastInFirstOut) {
  help->ShowHelp(Piece({{0, 0}, {0, 1}, {0, 2}}), {0, 0});
  const auto shown = help->listBlockActive;
  help->HideAllBlock();
  EXPECT_TRUE(help->listBlockActive.empty());
  // Hiding keeps the order in which the markers were shown, which leaves shown[2] at the end,
  // first in line for the next hint.
  EXPECT_EQ(help->listBlockDisable, shown);
  for (engine::GameObject* m : shown) EXPECT_FALSE(m->activeSelf());

  help->ShowHelp(Piece({{0, 0}, {1, 0}}), {6, 6});
  ASSERT_EQ(help->listBlockActive.size(), 2u);
  EXPECT_EQ(help->listBlockActive[0], shown[2]);
  EXPECT_EQ(help->listBlockActive[1], shown[1]);
  EXPECT_TRUE(help->listBlockActive[0]->activeSelf());
  EXPECT_EQ(help->listBlockDisable, (std::vector<engine::GameObject*>{shown[0]}));
}

TEST_F(ShowHelpCtrTest, HidingWithNothingShownChangesNothing) {
  help->HideAllBlock();
  EXPECT_TRUE(help->listBlockActive.empty());
  EXPECT_TRUE(help->listBlockDisable.empty());
}

TEST_F(ShowHelpCtrTest, AWarmPoolShowsAHintOfItsSizeFromHiddenMarkers) {
  help->WarmPool(3);
  const auto warmed = help->listBlockDisable;
  ASSERT_EQ(warmed.size(), 3u);
  for (engine::GameObject* m : warmed) EXPECT_FALSE(m->activeSelf());
  // The number is a size to reach, not an amount to add: three hidden markers already cover a
  // request for two.
  help->WarmPool(2);  // already warm enough: nothing more
  EXPECT_EQ(help->listBlockDisable, warmed);

  help->ShowHelp(Piece({{0, 0}, {0, 1}, {0, 2}}), {1, 1});
  EXPECT_TRUE(help->listBlockDisable.empty());
  EXPECT_EQ(help->listBlockActive, (std::vector<engine::GameObject*>{warmed[2], warmed[1], warmed[0]}));
}

}  // namespace
}  // namespace octile
