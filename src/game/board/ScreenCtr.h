// Fits the camera and the rack area to the screen's shape, owns the board's 64 background
// tiles and plays their opening wave when a new game starts.
#pragma once

#include <array>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/settings/GameDefine.h"

namespace engine {
class Camera;
namespace ui {
class CanvasScaler;
}
}  // namespace engine

namespace octile {

class ScreenCtr : public engine::ComponentT<ScreenCtr> {
 public:
  static constexpr int kTiles = GameDefine::boardSide * GameDefine::boardSide;

  // Scene data.
  engine::Transform* bottomTrans = nullptr;
  float orthographicSizeMin = 6.0f;
  engine::Camera* cam = nullptr;
  float distanceEdge = 1.0f;
  engine::GameObject* BG = nullptr;
  std::array<engine::GameObject*, kTiles> grid{};  // tile of cell (r, c) at [r + c * boardSide]
  engine::ui::CanvasScaler* cs = nullptr;
  engine::Transform* parentCell = nullptr;
  engine::GameObject* BgUnit = nullptr;
  float waitStep = 0.04f;
  bool gridMoving = false;
  engine::AnimationCurve acScale;
  float durationScaleUp = 0.25f;
  engine::GameObject* topBar16x9 = nullptr;
  engine::GameObject* topBar16x10 = nullptr;
  engine::GameObject* topBar3x4 = nullptr;

  void Fix(int row, int col);
  void StartAnim();
  void StartNoAnim() {}
  // Builds the tiles under parentCell from BgUnit; the scene builder calls it once.
  void CreateBG(int row, int col);

 private:
  void FixMultiScreen();
  void ScaleToFitBg();
  engine::Routine Step();
  engine::Routine ScaleUpUnit(int index);

  int myR = GameDefine::boardSide;
  int myC = GameDefine::boardSide;
  float defaultScreen = 1.7777778f;
  float currentScreen = 1.7777778f;
};

}  // namespace octile
