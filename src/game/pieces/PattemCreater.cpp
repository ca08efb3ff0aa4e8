/*
 * Builds pieces out of pooled block cells and draws their kinds by score. Awake turns each grid of
 * the table into a list of cell offsets, which Create then scales and places around a given
 * origin. Cells come from GetCube, which reuses a spare one or clones the template, and come back
 * through SetCube. Awake must run before pieces are built or the pool is sized, since both read
 * the offsets.
 */
#include "game/pieces/PattemCreater.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/CubeUnit.h"
#include "game/settings/GameDefine.h"

namespace octile {

namespace {
const engine::Vector3 kParked{0, -100, 0};
}  // namespace

void PattemCreater::Awake() {
  listPattemsInfor = pattemDataSave.listPattemsInfor;
  dataInfor.clear();
  for (const PattemInfor& row : listPattemsInfor) {
    std::vector<Vec2> offsets;
    // The index splits into row and column: with a frame width of 5, element 7 becomes row 1,
    // column 2.
    for (std::size_t j = 0; j < row.grid.size(); ++j)
      if (row.grid[j])
        offsets.emplace_back(static_cast<int>(j) / kPattemFrameWidth, static_cast<int>(j) % kPattemFrameWidth);
    dataInfor[row.type] = std::move(offsets);
  }
}

std::vector<CubeUnit*> PattemCreater::CreatePattem(Types type, engine::Vector2 pos, float scale) {
  return Create(type, pos, scale);
}

std::vector<CubeUnit*> PattemCreater::Create(Types thisType, engine::Vector2 pos, float scale) {
  std::vector<CubeUnit*> cells;
  Create(thisType, pos, scale, cells);
  return cells;
}

void PattemCreater::Create(Types thisType, engine::Vector2 pos, float scale, std::vector<CubeUnit*>& cells) {
  // A kind without a shape still yields one cell, so callers that take the first cell of a piece
  // find one.
  static const std::vector<Vec2> kOneCell{Vec2(0, 0)};
  auto found = dataInfor.find(thisType);
  if (found == dataInfor.end())
    engine::Log::Line("No shape for piece " + std::string(TypeName(thisType)) + ": dealt as one cell");
  const std::vector<Vec2>& offsets = found == dataInfor.end() ? kOneCell : found->second;

  const int color = engine::Random::Range(0, GameDefine::colorCount);
  // Drops the old pointers without returning them to the pool; the caller must have done that or
  // handed the cells on.
  cells.clear();
  cells.reserve(offsets.size());
  for (const Vec2& offset : offsets) {
    CubeUnit* cube = GetCube();
    cube->cubeColor = color;
    cells.push_back(cube);
    cube->thisType = thisType;
    cube->SetSprite(nullptr, 1);
    cube->transform().SetLocalScale({scale, scale, scale});
    // At pos (2, 0) and scale 0.5, the offset at row 1, column 2 lands at (3, 0.5).
    cube->transform().SetPosition({pos.x + offset.C * scale, pos.y + offset.R * scale, 0});
    cube->scale = scale;
    // The unscaled offsets stay with the cell; placement uses them to find its board square
    // relative to the piece's first cell.
    cube->indexRow = offset.R;
    cube->indexCol = offset.C;
  }
}

// A reused cell still carries its last use, so alpha, rotation and layer are reset here. Scale,
// position and colour are left to the caller.
CubeUnit* PattemCreater::GetCube() {
  CubeUnit* cube = nullptr;
  if (!listCube.empty()) {
    cube = listCube.back();
    listCube.pop_back();
    cube->SetAlpha(GameDefine::pattemLightAlpha);
  } else {
    assert(cubeTemplate && "the factory has no block template");
    engine::GameObject* clone = gameObject().scene().Instantiate(*cubeTemplate);
    cube = clone->GetComponent<CubeUnit>();
    assert(cube && "the block template carries no CubeUnit");
  }
  cube->SetSprite(nullptr, 1);
  cube->transform().SetLocalEulerAngles({0, 0, 0});
  cube->SetLayer(0);
  return cube;
}

// A cell must be returned once per use: there is no check for duplicates, and one listed twice
// would be handed out twice.
void PattemCreater::SetCube(CubeUnit* cube) {
  listCube.push_back(cube);
  cube->transform().SetPosition(kParked);
}

void PattemCreater::WarmPool(int boardCells) {
  if (!cubeTemplate) return;
  // The added 1 is the carried copy. With 64 board cells, 3 slots and a largest kind of 5 cells,
  // the pool is filled to 64 + 4 * 5 = 84. A negative board size counts as 0.
  const std::size_t wanted =
      static_cast<std::size_t>(std::max(0, boardCells)) + (GameDefine::rackSlots + 1) * LargestPiece();
  listCube.reserve(wanted);
  while (listCube.size() < wanted) {
    engine::GameObject* clone = gameObject().scene().Instantiate(*cubeTemplate);
    SetCube(clone->GetComponent<CubeUnit>());
  }
}

std::size_t PattemCreater::LargestPiece() const {
  std::size_t largest = 1;
  for (const auto& [type, offsets] : dataInfor) largest = std::max(largest, offsets.size());
  return largest;
}

CubeUnit* PattemCreater::CreateABlock(engine::Vector2 pos, float scale) {
  CubeUnit* cube = GetCube();
  cube->transform().SetLocalScale(engine::Vector3::One() * scale);
  cube->transform().SetPosition({pos.x, pos.y, 0});
  return cube;
}

CubeUnit* PattemCreater::CreateABlockNew(engine::Vector2 pos, float scale, int cubeColor) {
  CubeUnit* cube = GetCube();
  cube->cubeColor = cubeColor;
  cube->SetSprite(nullptr, 1);
  cube->transform().SetLocalScale(engine::Vector3::One() * scale);
  cube->transform().SetPosition({pos.x, pos.y, 0});
  return cube;
}

Types PattemCreater::GetTypeFromString(const std::string& text) const {
  for (const PattemInfor& row : listPattemsInfor)
    if (TypeName(row.type) == text) return row.type;
  return Types::O0;
}

const LevelData& PattemCreater::GetLevelData(int score) const {
  const auto& bands = pattemDataSave.levelData;
  assert(!bands.empty() && "the piece table has no score band");
  // The bound itself belongs to the next band: with bounds 10 and 20, a score of 9 takes the first
  // band and 10 the second. This relies on the bands being listed by rising Score.
  for (const LevelData& band : bands)
    if (score < band.Score) return band;
  return bands.front();
}

Types PattemCreater::GetFixedRandomType(int score) const {
  const int index = RandomWeight(GetLevelData(score).weight);
  // Weights and kinds share their order, so the index drawn from one list selects in the other.
  return listPattemsInfor[index].type;
}

int PattemCreater::RandomWeight(const std::vector<int>& list, int r) {
  int total = 0;
  for (std::size_t j = 0; j < list.size(); ++j) {
    // With weights {2, 3}, r of 0, 1 or 2 gives index 0, and 3 or 4 gives index 1.
    total += list[j];
    if (total >= r) return static_cast<int>(j);
  }
  return 0;
}

int PattemCreater::RandomWeight(const std::vector<int>& list) {
  const int sum = std::accumulate(list.begin(), list.end(), 0);
  return RandomWeight(list, engine::Random::Range(0, sum));
}

}  // namespace octile
