// The play scene: the scoring scene plus camera, ghost, hint markers and drag, built from the
// shipped piece table and rack data, and driven by pointer input given in world coordinates.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Json.h"

#include "engine/core/Math.h"
#include "game/ScoringSceneFixture.h"

namespace engine {
class Camera;
}

namespace octile {

class GroundView;
class PlaneView;
class ShowHelpCtr;

class GameFixture : public ScoringSceneFixture {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Builds the scene, state Ingame in a normal game, and runs one frame (the Starts).
  void BuildGame();

  // Pointer input at the start of the next frame, at a world position.
  void PointerTo(engine::Vector2 world);
  void Press(engine::Vector2 world);
  void Release(engine::Vector2 world);

  // Picks up slot k's piece, waits for the carried copy to grow and moves the pointer so that
  // the piece's first cell stands over board cell (row, col); `DragTo` leaves it there, `Drop`
  // lets go in the next frame. Both return the pointer's world position.
  engine::Vector2 DragTo(int k, int row, int col);
  engine::Vector2 Drop(int k, int row, int col);
  // Frames that cover `seconds`, and one more for a routine's closing step.
  static int FramesFor(float seconds);

  // Slot k holds `type` (turned `turns` times) in state Show, grown in.
  void ShowPiece(int k, Types type, int turns = 0);
  // Every board cell occupied but those listed as (row, column).
  void FillBoardExcept(const std::vector<std::pair<int, int>>& free);
  engine::Vector2 SlotPos(int k) const;
  engine::Vector3 PositionOf(const CubeUnit* cell) const;

  nlohmann::json rackData;
  engine::Camera* camera = nullptr;
  GroundView* ghost = nullptr;
  ShowHelpCtr* hints = nullptr;
  PlaneView* drag = nullptr;

 private:
  std::vector<std::function<void()>> input_;
};

}  // namespace octile
