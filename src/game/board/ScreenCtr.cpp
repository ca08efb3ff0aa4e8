/*
 * Fits the camera, canvas, rack area and background to the screen's shape and runs the opening
 * wave of the board tiles. Fix stores the scene's own layout once and does the first fitting;
 * Update refits when the screen version changes, putting the stored layout back first because the
 * portrait fitting interpolates from it and leaves alone what a shape doesn't need to move. Refit
 * picks the layout, limits the view's shape, moves things and sizes the background last, since
 * that depends on the final camera. Step's index arithmetic relies on grid holding the tiles
 * column by column.
 */
#include "game/board/ScreenCtr.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MainAudio.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"

namespace octile {

namespace {
constexpr float kTileScale = 0.63f;
// The portrait fitting: shapes within this of 16:9 keep the scene's layout.
constexpr float kShapeTolerance = 0.05f;
// Where the tall (21:9) and the wide (4:3) portrait shapes take the camera and the rack area;
// the 16:9 screen's values are the scene's own.
constexpr float kTallCameraY = 1.9f;
constexpr float kTallBottomY = -1.17f;
constexpr float kWideHalfHeight = 7.28f;
constexpr float kWideBottomY = -0.24f;
// The top bar made for 16:10 serves these shapes; wider ones get the 4:3 bar.
constexpr float kBar16x10From = 1.5f;
constexpr float kBar16x10To = 1.77f;
}  // namespace

// Without a rack all the entries are null, so callers test each slot rather than the rack.
std::array<NextViewer*, GameDefine::rackSlots> ScreenCtr::Slots() const {
  if (!rack) return {};
  return rack->listView;
}

// A square window counts as portrait, since the width has to exceed the height.
ScreenCtr::Layout ScreenCtr::LayoutFor(int width, int height) const {
  return landscape && width > height ? Layout::Landscape : Layout::Portrait;
}

void ScreenCtr::Fix(int row, int col) {
  myR = row;
  myC = col;
  KeepSceneLayout();
  Refit();
}

void ScreenCtr::Update() {
  if (engine::Screen::version() == fittedScreen) return;
  RestoreSceneLayout();
  Refit();
  // The pieces waiting in the rack stand where their slots now are.
  for (NextViewer* slot : Slots())
    if (slot) slot->FollowSlot();
}

// KeepViewShape comes before the fitting because both variants read Screen::view() for the shape
// they work with.
void ScreenCtr::Refit() {
  currentLayout = LayoutFor(engine::Screen::width(), engine::Screen::height());
  if (currentLayout == Layout::Landscape) {
    engine::Screen::KeepViewShape(landscape->viewShapeMin, landscape->viewShapeMax);
    FixLandscape();
  } else {
    engine::Screen::KeepViewShape(viewShapeMin, viewShapeMax);
    FixMultiScreen();
  }
  ScaleToFitBg();
  fittedScreen = engine::Screen::version();
}

void ScreenCtr::KeepSceneLayout() {
  // The first stored layout stays: a later call would store values the fitting has already
  // changed. Without a camera nothing is stored, and then RestoreSceneLayout and the portrait
  // fitting move nothing.
  if (sceneLayout || !cam) return;
  SceneLayout layout;
  layout.orthographicSize = cam->orthographicSize();
  layout.camPosition = cam->transform().position();
  if (bottomTrans) layout.bottomPosition = bottomTrans->position();
  if (BG) layout.bgPosition = BG->transform().localPosition();
  if (cs) layout.match = cs->matchWidthOrHeight();
  if (cs) layout.reference = cs->referenceResolution();
  for (std::size_t k = 0; k < layout.slots.size(); ++k) {
    const NextViewer* slot = Slots()[k];
    if (!slot) continue;
    layout.slots[k] = slot->transform().localPosition();
    if (const auto* box = slot->gameObject().GetComponent<engine::BoxCollider2D>()) layout.colliders[k] = box->size();
  }
  if (landscape) {
    for (const auto& [rect, at] : landscape->places) layout.places.push_back(rect->anchoredPosition());
    for (const auto& [rect, size] : landscape->sizes) layout.sizes.push_back(rect->sizeDelta());
    for (const engine::ui::CanvasScaler* overlay : landscape->overlays)
      layout.overlays.push_back(overlay->referenceResolution());
  }
  layout.bar16x9 = topBar16x9 && topBar16x9->activeSelf();
  layout.bar16x10 = topBar16x10 && topBar16x10->activeSelf();
  layout.bar3x4 = topBar3x4 && topBar3x4->activeSelf();
  sceneLayout = layout;
}

// Undoes either layout, so that a switch from landscape to portrait doesn't keep landscape's
// slots, pick-up boxes or canvas reference, which FixMultiScreen doesn't set.
void ScreenCtr::RestoreSceneLayout() {
  if (!sceneLayout || !cam) return;
  const SceneLayout& layout = *sceneLayout;
  cam->SetOrthographicSize(layout.orthographicSize);
  cam->transform().SetPosition(layout.camPosition);
  if (bottomTrans) bottomTrans->SetPosition(layout.bottomPosition);
  if (BG) BG->transform().SetLocalPosition(layout.bgPosition);
  if (cs) cs->SetMatchWidthOrHeight(layout.match);
  if (cs) cs->SetReferenceResolution(layout.reference);
  for (std::size_t k = 0; k < layout.slots.size(); ++k) {
    NextViewer* slot = Slots()[k];
    if (!slot) continue;
    slot->transform().SetLocalPosition(layout.slots[k]);
    if (auto* box = slot->gameObject().GetComponent<engine::BoxCollider2D>()) box->SetSize(layout.colliders[k]);
  }
  if (landscape) {
    // Values are matched to elements by index, so the landscape lists must keep their order after
    // the layout is stored; checking both lengths covers lists that grew or shrank.
    for (std::size_t i = 0; i < layout.places.size() && i < landscape->places.size(); ++i)
      landscape->places[i].first->SetAnchoredPosition(layout.places[i]);
    for (std::size_t i = 0; i < layout.sizes.size() && i < landscape->sizes.size(); ++i)
      landscape->sizes[i].first->SetSizeDelta(layout.sizes[i]);
    for (std::size_t i = 0; i < layout.overlays.size() && i < landscape->overlays.size(); ++i)
      landscape->overlays[i]->SetReferenceResolution(layout.overlays[i]);
  }
  if (topBar16x9) topBar16x9->SetActive(layout.bar16x9);
  if (topBar16x10) topBar16x10->SetActive(layout.bar16x10);
  if (topBar3x4) topBar3x4->SetActive(layout.bar3x4);
}

// Shapes within the tolerance of 16:9 take neither branch and keep what the scene has, so the
// stored layout must be in place before this runs.
void ScreenCtr::FixMultiScreen() {
  defaultScreen = 1.7777778f;
  // The view is the screen's shape, kept within the supported ones.
  const engine::Screen::View& view = engine::Screen::view();
  const float a = static_cast<float>(view.height) / static_cast<float>(view.width);
  currentScreen = a;
  if (!cam || !sceneLayout) return;
  const SceneLayout& scene = *sceneLayout;
  // Tiles stand at x = 0 to myC - 1, so 8 columns put the camera at 3.5.
  const float middle = static_cast<float>(myC - 1) / 2;
  if (a > defaultScreen + kShapeTolerance) {
    // Half the height at which distanceEdge + myC units fit across the view. With 8 columns, an
    // edge of 1 and an aspect of 0.5 this is 9 / (2 * 0.5) = 9.
    cam->SetOrthographicSize(
        std::max(orthographicSizeMin, (distanceEdge + static_cast<float>(myC)) / (2 * cam->aspect())));
    // Runs from 0 at 16:9 to 1 at the tallest shape: 2.0 gives 0.222 / 0.556 = 0.4, so the camera
    // goes 40% of the way to kTallCameraY.
    const float t = (a - defaultScreen) / (viewShapeMax - defaultScreen);
    cam->transform().SetPosition({middle, engine::Mathf::LerpUnclamped(scene.camPosition.y, kTallCameraY, t), -20});
    if (BG) BG->transform().SetLocalPosition({0, cam->transform().position().y, 0});
    if (bottomTrans)
      bottomTrans->SetPosition({0, engine::Mathf::LerpUnclamped(scene.bottomPosition.y, kTallBottomY, t), 0});
  } else if (a < defaultScreen - kShapeTolerance) {
    if (cs) cs->SetMatchWidthOrHeight(1);
    // Both differences are negative here, so t again grows from 0 at 16:9 to 1 at the widest
    // shape; 1.6 gives -0.178 / -0.444 = 0.4.
    const float t = (a - defaultScreen) / (viewShapeMin - defaultScreen);
    cam->SetOrthographicSize(engine::Mathf::LerpUnclamped(scene.orthographicSize, kWideHalfHeight, t));
    if (bottomTrans)
      bottomTrans->SetPosition({0, engine::Mathf::LerpUnclamped(scene.bottomPosition.y, kWideBottomY, t), 0});
    // A shape of 1.6 takes the 16:10 bar, 1.4 the 4:3 one. The 16:9 bar is switched off only when
    // its replacement exists, so it stays if there is none.
    engine::GameObject* replacement = (a >= kBar16x10From && a < kBar16x10To) ? topBar16x10 : topBar3x4;
    if (replacement && topBar16x9) {
      topBar16x9->SetActive(false);
      replacement->SetActive(true);
    }
  }
}

void ScreenCtr::FixLandscape() {
  const Landscape& l = *landscape;
  const engine::Screen::View& view = engine::Screen::view();
  currentScreen = static_cast<float>(view.height) / static_cast<float>(view.width);
  // The UI keeps its portrait look, matched to the view's height.
  if (cs) {
    cs->SetReferenceResolution({cs->referenceResolution().x, l.canvasHeight});
    cs->SetMatchWidthOrHeight(1);
  }
  if (bottomTrans) bottomTrans->SetPosition(l.bottomPosition);
  for (std::size_t k = 0; k < l.slots.size(); ++k) {
    NextViewer* slot = Slots()[k];
    if (!slot) continue;
    slot->transform().SetLocalPosition({l.slots[k].x, l.slots[k].y, 0});
    if (auto* box = slot->gameObject().GetComponent<engine::BoxCollider2D>()) box->SetSize(l.colliderSize);
  }
  for (const auto& [rect, at] : l.places) rect->SetAnchoredPosition(at);
  for (const auto& [rect, size] : l.sizes) rect->SetSizeDelta(size);
  for (engine::ui::CanvasScaler* overlay : l.overlays)
    overlay->SetReferenceResolution({overlay->referenceResolution().x, l.overlayHeight});
  if (!cam) return;
  // The content as large as the view allows below the HUD, centred there.
  const float hud = l.hudHeight / l.canvasHeight;  // share of the view's height
  // The larger of two half-heights: one fits the content's height under the HUD, the other its
  // width. With Landscape's defaults hud is 220 / 1700 = 0.129, the height needs 9 / (2 * 0.871) =
  // 5.17 and, at an aspect of 2, the width needs 13 / 4 = 3.25, so 5.17 is taken.
  const float size = std::max((l.top - l.bottom) / (2 * (1 - hud)), (l.right - l.left) / (2 * cam->aspect()));
  cam->SetOrthographicSize(size);
  const float z = cam->transform().position().z;
  // The HUD covers 2 * size * hud at the top, so the free part's centre lies size * hud below the
  // camera. In the same example y is 3.5 + 0.67 = 4.17; the view runs from -1 to 9.34 and the HUD
  // ends at 8.
  cam->transform().SetPosition({(l.left + l.right) / 2, (l.bottom + l.top) / 2 + size * hud, z});
  if (BG) {
    const engine::Vector3 at = cam->transform().position();
    BG->transform().SetPosition({at.x, at.y, BG->transform().position().z});
  }
}

void ScreenCtr::ScaleToFitBg() {
  if (!BG || !cam) return;
  // A background without a sprite (a mesh) is one world unit square.
  engine::Vector2 size{1, 1};
  if (const auto* render = BG->GetComponent<engine::SpriteRenderer>(); render && render->sprite())
    size = render->sprite()->size();
  // The camera's view, widened to the whole screen where the view leaves a margin.
  const engine::Vector2 cover = cam->screenWorldSize();
  BG->transform().SetLocalScale({cover.x / size.x, cover.y / size.y, 1});
}

void ScreenCtr::CreateBG(int row, int col) {
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < col; ++c) {
      engine::GameObject* tile = gameObject().scene().Instantiate(*BgUnit);
      tile->SetParent(&parentCell->gameObject());
      tile->transform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0});
      // With 8 rows, cell (2, 3) is at 2 + 3 * 8 = 26. The product row * col must not exceed
      // kTiles.
      grid[static_cast<std::size_t>(r + c * row)] = tile;
    }
  }
}

void ScreenCtr::StartAnim() {
  // Shrunk before the routine starts, or tiles of later diagonals would show until their turn.
  for (engine::GameObject* tile : grid)
    if (tile) tile->transform().SetLocalScale({0, 0, 0});
  MainAudio::Main()->PlaySound(TypeAudio::SounReady);
  StartRoutine(Step());
}

engine::Routine ScreenCtr::Step() {
  gridMoving = true;
  for (int d = 0; d <= 14; ++d) {
    if (d <= 7) {
      // Cell (d - k, k) has index d - k + 8 * k = d + 7 * k; d = 2 gives 2, 9 and 16.
      for (int k = 0; k <= d; ++k) StartRoutine(ScaleUpUnit(d + 7 * k));
    } else {
      const int i = d - 8;
      // Past the longest diagonal the cells start in the last column at row i + 1, index 57 + i,
      // and go one row up and one column back, 7 less each time. d = 8 gives 57, 50 and so on down
      // to 15; d = 14 gives only 63.
      for (int m = 0; m <= 6 - i; ++m) StartRoutine(ScaleUpUnit(57 + i - 7 * m));
    }
    co_await engine::WaitSeconds(waitStep);
  }
  gridMoving = false;
}

engine::Routine ScreenCtr::ScaleUpUnit(int index) {
  engine::GameObject* tile = grid[static_cast<std::size_t>(index)];
  if (!tile) co_return;
  float elapsed = 0;
  while (elapsed < durationScaleUp) {
    elapsed += engine::Time::deltaTime();
    const float s = engine::Mathf::LerpUnclamped(0, 1, acScale.Evaluate(elapsed / durationScaleUp));
    tile->transform().SetLocalScale(engine::Vector3::One() * (kTileScale * s));
    co_await engine::NextFrame();
  }
  // The last frame can pass the end (0.3 of 0.25 seconds evaluates the curve at 1.2), so the exact
  // final scale is set here.
  tile->transform().SetLocalScale(engine::Vector3::One() * kTileScale);
}

}  // namespace octile
