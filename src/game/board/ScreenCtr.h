// Fits the camera and the rack area to the screen's shape, owns the board's 64 background
// tiles and plays their opening wave when a new game starts. Screens outside the shapes the
// layout supports get the nearest supported one, centred, the background filling the rest;
// a resize (or full screen) refits at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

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
  // Heights over widths the layout is made for (4:3 to 21:9); other screens get the nearest.
  float viewShapeMin = 1.3333334f;
  float viewShapeMax = 2.3333333f;

  void Fix(int row, int col);
  // Refits after the screen changed size.
  void Update() override;
  void StartAnim();
  void StartNoAnim() {}
  // Builds the tiles under parentCell from BgUnit; the scene builder calls it once.
  void CreateBG(int row, int col);

 private:
  // What the fitting changes, as the scene has it for the 16:9 screen.
  struct SceneLayout {
    float orthographicSize = 5;
    engine::Vector3 camPosition;
    engine::Vector3 bottomPosition;
    engine::Vector3 bgPosition;
    float match = 0;
    bool bar16x9 = true, bar16x10 = false, bar3x4 = false;
  };
  void KeepSceneLayout();
  void RestoreSceneLayout();
  void FixMultiScreen();
  void ScaleToFitBg();
  engine::Routine Step();
  engine::Routine ScaleUpUnit(int index);

  int myR = GameDefine::boardSide;
  int myC = GameDefine::boardSide;
  float defaultScreen = 1.7777778f;
  float currentScreen = 1.7777778f;
  std::optional<SceneLayout> sceneLayout;
  std::uint64_t fittedScreen = 0;  // Screen::version() of the last fitting
};

}  // namespace octile
