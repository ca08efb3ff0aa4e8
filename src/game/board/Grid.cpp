#include "game/board/Grid.h"

#include "game/app/MainObjControl.h"
#include "game/board/CubeUnit.h"
#include "game/pieces/PattemCreater.h"

namespace octile {

void Grid::Preload() {
  grid.assign(numberRow, std::vector<CubeUnit*>(numberCol, nullptr));
  listFill.clear();
  pattemCreater = MainObjControl::Instant()->pattemCreater;
  colorCtr = MainObjControl::Instant()->colorControl;
}

bool Grid::InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const {
  const int anchorRow = listUnit.front()->indexRow;
  const int anchorCol = listUnit.front()->indexCol;
  for (const CubeUnit* u : listUnit) {
    const int r = row + u->indexRow - anchorRow;
    const int c = col + u->indexCol - anchorCol;
    if (r < 0 || c < 0 || r >= numberRow || c >= numberCol) return true;
    if (grid[r][c]) return true;
  }
  return false;
}

bool Grid::InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c)
      if (!InvalidPoint(listUnit, r, c)) return false;
  return true;
}

bool Grid::ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const {
  int count = 0;
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c)
      if (!InvalidPoint(listUnit, r, c) && ++count >= 2) return true;
  return false;
}

Vec2 Grid::GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c)
      if (!InvalidPoint(listUnit, r, c)) return Vec2(r, c);
  return Vec2();
}

engine::Vector2 Grid::PosValidPattem(const std::vector<CubeUnit*>& listUnit) const {
  const Vec2 place = GetPlacePattem(listUnit);
  return {static_cast<float>(place.C), static_cast<float>(place.R)};
}

bool Grid::IsRowFillWith(int r, int c) const {
  for (int i = 0; i < numberCol; ++i)
    if (i != c && !grid[r][i]) return false;
  return true;
}

bool Grid::IsColFillWith(int r, int c) const {
  for (int i = 0; i < numberRow; ++i)
    if (i != r && !grid[i][c]) return false;
  return true;
}

void Grid::SetAllBlock() {
  for (auto& line : grid)
    for (CubeUnit*& cell : line) {
      if (!cell) continue;
      pattemCreater->SetCube(cell);
      cell = nullptr;
    }
}

int Grid::insideBorder(const CubeUnit& cubeUnit) const {
  if (cubeUnit.col < 0) return 1;
  if (cubeUnit.col >= numberCol) return 2;
  if (cubeUnit.row < 0) return 3;
  return 0;
}

}  // namespace octile
