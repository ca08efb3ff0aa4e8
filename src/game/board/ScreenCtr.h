// Fits the camera and the rack area to the screen's shape, owns the board's 64 background
// tiles and plays their opening wave when a new game starts. A window at least as tall as it is
// wide gets the portrait layout (the rack below the board); a wider one, when the scene gives a
// landscape layout, gets that (the board as high as the view allows under the HUD, the rack a
// column beside it). Screens outside the shapes a layout supports get the nearest supported
// one, centred, the background filling the rest; a resize (or full screen) refits at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/settings/GameDefine.h"

namespace engine {
class Camera;
namespace ui {
class CanvasScaler;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace octile {

class NextViewer;
class NextViewerControl;

class ScreenCtr : public engine::ComponentT<ScreenCtr> {
 public:
  static constexpr int kTiles = GameDefine::boardSide * GameDefine::boardSide;

  enum class Layout { Portrait, Landscape };

  // The landscape layout, in world units unless told.
  struct Landscape {
    float viewShapeMin = 0.5f;  // heights over widths it is made for
    float viewShapeMax = 1;
    float canvasHeight = 1700;  // canvas units the view's height spans (the UI matches the height)
    float hudHeight = 220;      // canvas units the HUD takes at the top of the view
    // What the camera shows below the HUD: the board, its frame and the rack column.
    float left = -1, right = 12, bottom = -1, top = 8;
    engine::Vector3 bottomPosition;                              // the rack area
    std::array<engine::Vector2, GameDefine::rackSlots> slots{};  // slots' positions in the rack area
    engine::Vector2 colliderSize{2.6f, 2.6f};                    // each slot's pick-up box
    // UI elements placed elsewhere in landscape: their anchored positions there.
    std::vector<std::pair<engine::ui::RectTransform*, engine::Vector2>> places;
    // UI elements sized otherwise in landscape: their size deltas there.
    std::vector<std::pair<engine::ui::RectTransform*, engine::Vector2>> sizes;
    // Overlay canvases that fit their whole reference (the services' panels): the reference
    // height they fit in landscape, so that they take the view's height rather than less.
    std::vector<engine::ui::CanvasScaler*> overlays;
    float overlayHeight = 1560;
  };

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
  std::optional<Landscape> landscape;  // none: every window gets the portrait layout
  NextViewerControl* rack = nullptr;   // its slots move with the layout

  // The layout a width x height window gets.
  Layout LayoutFor(int width, int height) const;
  Layout layout() const { return currentLayout; }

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
    engine::Vector2 reference{};
    bool bar16x9 = true, bar16x10 = false, bar3x4 = false;
    std::array<engine::Vector3, GameDefine::rackSlots> slots{};
    std::array<engine::Vector2, GameDefine::rackSlots> colliders{};
    std::vector<engine::Vector2> places;    // landscape->places' anchored positions
    std::vector<engine::Vector2> sizes;     // landscape->sizes' size deltas
    std::vector<engine::Vector2> overlays;  // landscape->overlays' reference resolutions
  };
  std::array<NextViewer*, GameDefine::rackSlots> Slots() const;
  void KeepSceneLayout();
  void RestoreSceneLayout();
  // Refits the view, the camera, the rack area and the canvas from the scene's layout.
  void Refit();
  void FixMultiScreen();
  void FixLandscape();
  void ScaleToFitBg();
  engine::Routine Step();
  engine::Routine ScaleUpUnit(int index);

  int myR = GameDefine::boardSide;
  int myC = GameDefine::boardSide;
  float defaultScreen = 1.7777778f;
  float currentScreen = 1.7777778f;
  Layout currentLayout = Layout::Portrait;
  std::optional<SceneLayout> sceneLayout;
  std::uint64_t fittedScreen = 0;  // Screen::version() of the last fitting
};

}  // namespace octile
