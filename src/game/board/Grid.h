// The board: its cell table and the placement questions the rest of the game asks of it.
// Cell (row r, column c) is centred at world (c, r); row 0 is the bottom row.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/Vec2.h"

namespace octile {

class ColorControl;
class CubeUnit;
class PattemCreater;

class Grid : public engine::ComponentT<Grid> {
 public:
  struct fillData {
    int cubeRow = 0;
    int cubeCol = 0;
  };

  // Scene data.
  int numberCol = 8;
  int numberRow = 8;

  // Occupants, indexed [row][column]; null for an empty cell.
  std::vector<std::vector<CubeUnit*>> grid;
  // Board cells recoloured by the completion preview.
  std::vector<fillData> listFill;

  // An empty table of numberRow x numberCol; the factory and the sprites from the registry.
  void Preload();

  // True when the piece cannot lie with its first cell on (row, col).
  bool InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const;
  // True when the piece fits nowhere.
  bool InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const;
  bool ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const;
  // The first fit, bottom row first and left to right, as (x = column, y = row); (0, 0) if none.
  engine::Vector2 PosValidPattem(const std::vector<CubeUnit*>& listUnit) const;
  // The same first fit as (R, C).
  Vec2 GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const;

  // Every cell of row r (column c) but (r, c) itself is occupied.
  bool IsRowFillWith(int r, int c) const;
  bool IsColFillWith(int r, int c) const;

  // Empties the board; the blocks go back to the factory's pool.
  void SetAllBlock();

  // 1 left of the board, 2 right of it, 3 below it, else 0.
  int insideBorder(const CubeUnit& cubeUnit) const;

 private:
  PattemCreater* pattemCreater = nullptr;
  ColorControl* colorCtr = nullptr;
};

}  // namespace octile
