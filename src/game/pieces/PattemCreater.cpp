/*
 * Turns a piece kind into placed block cells and recycles the cells through a pool. The Create
 * overloads lead to the one that takes a colour and an output list, which gets its cells from
 * GetCube; SetCube takes cells back. Awake builds the table that supplies the shapes, so it has to
 * run before a piece is created or the pool is warmed.
 */
#include "game/pieces/PattemCreater.h"

#include <algorithm>
#include <cassert>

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

void PattemCreater::Awake() { pieces_ = PieceTable(pattemDataSave); }

std::vector<CubeUnit*> PattemCreater::CreatePattem(Types type, engine::Vector2 pos, float scale) {
  return Create(type, pos, scale);
}

std::vector<CubeUnit*> PattemCreater::Create(Types thisType, engine::Vector2 pos, float scale) {
  std::vector<CubeUnit*> cells;
  Create(thisType, pos, scale, cells);
  return cells;
}

void PattemCreater::Create(Types thisType, engine::Vector2 pos, float scale, std::vector<CubeUnit*>& cells) {
  // The colour is an index from 0 to colorCount - 1, and drawing it advances the shared random
  // generator.
  Create(thisType, pos, scale, engine::Random::Range(0, GameDefine::colorCount), cells);
}

void PattemCreater::Create(Types thisType, engine::Vector2 pos, float scale, int color, std::vector<CubeUnit*>& cells) {
  // A kind without a shape is only logged; play goes on with whatever ShapeOf returns for it.
  if (!pieces_.Has(thisType))
    engine::Log::Line("No shape for piece " + std::string(TypeName(thisType)) + ": dealt as one cell");
  const Piece& shape = pieces_.ShapeOf(thisType);
  cells.clear();
  cells.reserve(shape.size());
  for (const Cell& offset : shape) {
    CubeUnit* cube = GetCube();
    cube->cubeColor = color;
    cells.push_back(cube);
    cube->thisType = thisType;
    cube->SetSprite(nullptr, 1);
    cube->transform().SetLocalScale({scale, scale, scale});
    // Columns run along x and rows along y: with pos (2, -3) and scale 0.5, the offset row 1, col
    // 2 lands at (3, -2.5).
    cube->transform().SetPosition({pos.x + offset.col * scale, pos.y + offset.row * scale, 0});
    cube->scale = scale;
    // A drop works out its board cells from the differences between these indices, not from the
    // positions.
    cube->indexRow = offset.row;
    cube->indexCol = offset.col;
  }
}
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
  // These resets apply to clones and reused cells alike. The colour, row, col and index fields are
  // left alone, so a reused cell keeps its old values until the caller sets them.
  cube->SetSprite(nullptr, 1);
  cube->transform().SetLocalEulerAngles({0, 0, 0});
  cube->SetLayer(0);
  return cube;
}

// Return a cell once only: duplicates are not looked for, and a second entry would give one cell
// to two callers.
void PattemCreater::SetCube(CubeUnit* cube) {
  listCube.push_back(cube);
  cube->transform().SetPosition(kParked);
}

void PattemCreater::WarmPool(int boardCells) {
  if (!cubeTemplate) return;
  // With 64 board cells, three slots and a largest piece of 5, this is 64 + 4 * 5 = 84. Cells
  // already in the pool count, so the loop adds just the difference.
  const std::size_t wanted =
      static_cast<std::size_t>(std::max(0, boardCells)) + (GameDefine::rackSlots + 1) * LargestPiece();
  listCube.reserve(wanted);
  while (listCube.size() < wanted) {
    engine::GameObject* clone = gameObject().scene().Instantiate(*cubeTemplate);
    SetCube(clone->GetComponent<CubeUnit>());
  }
}

std::size_t PattemCreater::LargestPiece() const { return pieces_.LargestPiece(); }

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

// O0 is also the answer for an unknown text, so the result alone does not tell the two cases
// apart.
Types PattemCreater::GetTypeFromString(const std::string& text) const {
  for (const Types kind : pieces_.kinds())
    if (TypeName(kind) == text) return kind;
  return Types::O0;
}

}  // namespace octile
