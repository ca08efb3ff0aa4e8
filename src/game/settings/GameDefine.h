// Constants of play shared by the board, the rack and the drag, and the line bonus.
#pragma once

namespace octile {

class GameDefine {
 public:
  GameDefine() = delete;

  static constexpr int boardSide = 8;              // rows and columns of the board
  static constexpr int colorCount = 6;             // block colours; the grey sprite comes after them
  static constexpr int rackSlots = 3;              // pieces dealt at a time
  static constexpr int turnsPerRound = 4;          // quarter turns that bring a piece back
  static constexpr int selectingLayer = 5;         // sorting order of a held piece
  static constexpr int freeLayer = 0;              // sorting order once let go
  static constexpr float pattemDarkAlpha = 0.38f;  // rack piece that fits nowhere
  static constexpr float pattemLightAlpha = 1.0f;  // rack piece that fits; fresh pool cells

  // Bonus for clearing `lines` rows and columns at once.
  static int GetScore(int lines);
};

}  // namespace octile
