// The piece factory: turns a kind into block cells and owns the pool of spare cells; the piece
// table it was given is read by the rules.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/rules/PattemTableObj.h"
#include "game/rules/PieceTable.h"

namespace engine {
class GameObject;
}

namespace octile {

class ColorControl;
class CubeUnit;

class PattemCreater : public engine::ComponentT<PattemCreater> {
 public:
  // Scene data.
  ColorControl* colorCtr = nullptr;
  const engine::GameObject* cubeTemplate = nullptr;  // a template carrying a CubeUnit
  // Spare cells; the last one returned is the first one reused.
  std::vector<CubeUnit*> listCube;
  PattemTableObj pattemDataSave;

  // Builds the rules' table from pattemDataSave.
  void Awake() override;

  std::vector<CubeUnit*> CreatePattem(Types type, engine::Vector2 pos, float scale);
  // One cell per offset of the kind, one colour for all, the frame origin at pos.
  std::vector<CubeUnit*> Create(Types thisType, engine::Vector2 pos, float scale);
  // The same into `cells` (emptied first), whose room is reused.
  void Create(Types thisType, engine::Vector2 pos, float scale, std::vector<CubeUnit*>& cells);
  // The same in the colour given (a deal's).
  void Create(Types thisType, engine::Vector2 pos, float scale, int color, std::vector<CubeUnit*>& cells);
  // One cell at pos, its colour as it was.
  CubeUnit* CreateABlock(engine::Vector2 pos, float scale);
  CubeUnit* CreateABlockNew(engine::Vector2 pos, float scale, int cubeColor);
  // Back to the pool, parked out of view at (0, -100, 0).
  void SetCube(CubeUnit* cube);
  // Fills the pool with what a game on a board of `boardCells` holds at once (a full board, a
  // full rack of the largest kind and its carried copy), so that play takes cells without
  // cloning. Once, when the scene is built.
  void WarmPool(int boardCells);
  // Cells of the largest kind in the table (1 for an empty table).
  std::size_t LargestPiece() const;
  // The kind named `text` in the table, else O0.
  Types GetTypeFromString(const std::string& text) const;
  // The shapes and score bands of pattemDataSave, as the rules read them.
  const PieceTable& pieces() const { return pieces_; }

 private:
  CubeUnit* GetCube();

  PieceTable pieces_;
};

}  // namespace octile
