// The carried piece: a copy of a rack piece that grows under the finger, is held above it,
// snaps to the board with a landing ghost and line preview, and drops in or flies home.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/Vec2.h"

namespace engine {
class Camera;
}

namespace octile {

class ColorControl;
class CubeUnit;
class Grid;
class GroundView;
class NextViewerControl;
class PattemCreater;

class PlaneView : public engine::ComponentT<PlaneView> {
 public:
  enum class State { Free = 0, Drag = 1 };

  // A placed piece's fall never takes longer, however far it was dropped.
  static constexpr float kMaxDropTime = 0.09f;

  // Scene data.
  engine::Camera* camera = nullptr;
  float scale = 1;             // full size of the carried cells: one board cell apart
  float scaleSmall = 0.5f;     // size when picked up
  float distanceTouch = 2.2f;  // world units the piece is held above the pointer
  float duration = 0.12f;      // grow from scaleSmall to scale
  // The carried copy, cell for cell the slot's piece.
  std::vector<CubeUnit*> listBlock;
  int selected = 0;                // the slot it came from
  engine::Vector2 faceMousePos{};  // the pointer while isAuto
  bool isAuto = false;
  float speedMoveDrop = 40;  // world units per second of a placed piece's fall
  State state = State::Free;

  // Starts carrying the piece `listBlock0` that slot `select` shows centred at `pos`, with
  // cells of size viewScale.
  void SetPattem(const std::vector<CubeUnit*>& listBlock0, engine::Vector2 pos, int select, float viewScale);
  // Places the piece where it is accepted, else sends it home; the carry ends.
  void PlacePattemGround();
  // The carried piece flies home as a refused drop does; the carry ends.
  void ReturnHome();
  // The carried copy goes back to the pool.
  void SetAllBlock();
  // Room for carrying and placing a piece of `cells` cells without the heap.
  void ReserveCells(std::size_t cells);

  bool scaling() const { return isScaling; }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Drag();
  void CheckPlace();
  void CheckGround();
  // True when the board ACCEPTS the piece at the snapped cell (cellAcepted).
  bool IsInvalidGrid();
  void CheckSelectedBlock();
  bool CheckPlaceInTuto() const;
  engine::Vector3 GetFixedMousePos() const;
  void SetBlockPos(engine::Vector3 pos, float newScale);
  void ScaleBlock(float newScale);
  engine::Routine ScaleUpBlock();
  void OwnSprite(CubeUnit& cell) const;

  std::vector<engine::Vector2> listBlockLocalPos;  // offsets from the piece's centre, in cells
  std::vector<CubeUnit*> placedCells;              // a drop's new board cells, kept to reuse its room
  GroundView* groundView = nullptr;
  Grid* grid = nullptr;
  NextViewerControl* nextViewerCtr = nullptr;
  PattemCreater* pattemCreater = nullptr;
  ColorControl* colorCtr = nullptr;
  engine::RoutineHandle ScaleUpAnim;
  bool isScaling = false;
  bool groundAcepted = false;
  Vec2 cellAcepted;
  std::optional<Vec2> lastResetFillCel;
};

}  // namespace octile
