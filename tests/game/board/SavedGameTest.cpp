/*
 * Writes a game to text and reads it back: cells, then score, then slots, parted by plus signs,
 * with a refused text leaving its reason in the error string.
 */
#include "game/board/SavedGame.h"

#include <gtest/gtest.h>

#include <string>

namespace octile {
namespace {

TEST(SavedGame, WhatIsWrittenReadsBackTheSame) {
  SavedGame game;
  game.cells.assign(64, 0);
  game.cells[0] = 1;
  game.cells[63] = 6;
  game.score = 2147483647;
  game.slots[0] = SavedSlot{"Plus", 0};
  game.slots[2] = SavedSlot{"L0", 2147483646};
  const std::string text = game.Write();
  // The empty middle slot still takes its place as nothing between two plus signs, so slot 2 reads
  // back as slot 2.
  EXPECT_EQ(text.substr(text.find('+')), "+2147483647+Plus-0++L0-2147483646");
  std::string error;
  const std::optional<SavedGame> read = SavedGame::Read(text, 8, 8, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, game);
}

TEST(SavedGame, TheBoardSizeGivenIsTheOneRead) {
  // Three columns of two rows; a full column among them is refused like on the real board.
  std::string error;
  const std::optional<SavedGame> small = SavedGame::Read("1-0-0-0-0-2-+4+O0-0++", 2, 3, error);
  ASSERT_TRUE(small) << error;
  EXPECT_EQ(small->cells, (std::vector<int>{1, 0, 0, 0, 0, 2}));
  // Cells run row by row, so values 0 and 3 are both of column 0.
  EXPECT_FALSE(SavedGame::Read("1-0-0-1-0-2-+4+O0-0++", 2, 3, error));
  EXPECT_EQ(error, "column 0 is full");
}

}  // namespace
}  // namespace octile
