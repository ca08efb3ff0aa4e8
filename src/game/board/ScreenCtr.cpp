/*
 * Fits the view in a fixed order: the scene's own layout is recorded once, then the camera, rack
 * area and top bar are set for the screen's shape, and last the background is stretched over the
 * result. Update repeats this when Screen::version() changes, starting from the recorded layout.
 * Apart from that, CreateBG fills grid, and StartAnim shrinks its tiles to nothing and lets Step
 * start one ScaleUpUnit routine per tile, diagonal by diagonal.
 */
#include "game/board/ScreenCtr.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/app/MainObjControl.h"
#include "game/audio/MainAudio.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"

namespace octile {

namespace {
constexpr float kTileScale = 0.63f;
}

void ScreenCtr::Fix(int row, int col) {
  myR = row;
  myC = col;
  // Has to come before the fitting, or fitted values would be recorded as the scene's own.
  KeepSceneLayout();
  engine::Screen::KeepViewShape(viewShapeMin, viewShapeMax);
  FixMultiScreen();
  ScaleToFitBg();
  fittedScreen = engine::Screen::version();
}

void ScreenCtr::Update() {
  if (engine::Screen::version() == fittedScreen) return;
  // FixMultiScreen writes only some values, and none of the layout near 16:9. Without this step,
  // going from 4:3 back to 16:9 would keep the 4:3 camera size and top bar.
  RestoreSceneLayout();
  FixMultiScreen();
  ScaleToFitBg();
  fittedScreen = engine::Screen::version();
  // The pieces waiting in the rack stand where their slots now are.
  if (const MainObjControl* reg = MainObjControl::Instant(); reg && reg->nextViewerCtr)
    for (NextViewer* slot : reg->nextViewerCtr->listView)
      if (slot) slot->FollowSlot();
}

void ScreenCtr::KeepSceneLayout() {
  // Only the first call with a camera records; later ones would see values the fitting has already
  // changed.
  if (sceneLayout || !cam) return;
  SceneLayout layout;
  layout.orthographicSize = cam->orthographicSize();
  layout.camPosition = cam->transform().position();
  if (bottomTrans) layout.bottomPosition = bottomTrans->position();
  if (BG) layout.bgPosition = BG->transform().localPosition();
  if (cs) layout.match = cs->matchWidthOrHeight();
  layout.bar16x9 = topBar16x9 && topBar16x9->activeSelf();
  layout.bar16x10 = topBar16x10 && topBar16x10->activeSelf();
  layout.bar3x4 = topBar3x4 && topBar3x4->activeSelf();
  sceneLayout = layout;
}

void ScreenCtr::RestoreSceneLayout() {
  if (!sceneLayout || !cam) return;
  const SceneLayout& layout = *sceneLayout;
  cam->SetOrthographicSize(layout.orthographicSize);
  cam->transform().SetPosition(layout.camPosition);
  if (bottomTrans) bottomTrans->SetPosition(layout.bottomPosition);
  if (BG) BG->transform().SetLocalPosition(layout.bgPosition);
  if (cs) cs->SetMatchWidthOrHeight(layout.match);
  if (topBar16x9) topBar16x9->SetActive(layout.bar16x9);
  if (topBar16x10) topBar16x10->SetActive(layout.bar16x10);
  if (topBar3x4) topBar3x4->SetActive(layout.bar3x4);
}

void ScreenCtr::FixMultiScreen() {
  defaultScreen = 1.7777778f;
  // The view is the screen's shape, kept within the supported ones.
  const engine::Screen::View& view = engine::Screen::view();
  const float a = static_cast<float>(view.height) / static_cast<float>(view.width);
  currentScreen = a;
  if (!cam) return;
  // Shapes within 0.05 of 16:9 match neither branch and keep the scene's layout.
  if (a > defaultScreen + 0.05f) {
    // The size at which the columns plus distanceEdge fit across the view, but no less than
    // orthographicSizeMin. With 8 columns, an edge of 1 and an aspect of 0.5 it is 9 / (2 * 0.5) =
    // 9.
    cam->SetOrthographicSize(
        std::max(orthographicSizeMin, (distanceEdge + static_cast<float>(myC)) / (2 * cam->aspect())));
    // Runs from 0 at 16:9 to 1 at 21:9. A shape of 2 gives t = 0.4, so the camera stands at y =
    // 2.08 and the rack area at y = -0.828.
    const float t = (a - defaultScreen) / (2.3333333f - defaultScreen);
    cam->transform().SetPosition({3.5f, engine::Mathf::LerpUnclamped(2.2f, 1.9f, t), -20});
    if (BG) BG->transform().SetLocalPosition({0, cam->transform().position().y, 0});
    if (bottomTrans) bottomTrans->SetPosition({0, engine::Mathf::LerpUnclamped(-0.6f, -1.17f, t), 0});
  } else if (a < defaultScreen - 0.05f) {
    if (cs) cs->SetMatchWidthOrHeight(1);
    // Both differences are negative here, so t again grows from 0 at 16:9 to 1 at 4:3. A shape of
    // 1.5 gives t = 0.625 and a camera size of 7.46.
    const float t = (a - defaultScreen) / (1.3333334f - defaultScreen);
    cam->SetOrthographicSize(engine::Mathf::LerpUnclamped(7.76f, 7.28f, t));
    if (bottomTrans) bottomTrans->SetPosition({0, engine::Mathf::LerpUnclamped(-0.6f, -0.24f, t), 0});
    engine::GameObject* replacement = (a >= 1.5f && a < 1.77f) ? topBar16x10 : topBar3x4;
    // Needs both bars, so a missing replacement leaves the default bar showing instead of none.
    if (replacement && topBar16x9) {
      topBar16x9->SetActive(false);
      replacement->SetActive(true);
    }
  }
}

// Has to follow FixMultiScreen, because the area to cover depends on the camera size set there.
void ScreenCtr::ScaleToFitBg() {
  if (!BG || !cam) return;
  // A background without a sprite (a mesh) is one world unit square.
  engine::Vector2 size{1, 1};
  if (const auto* render = BG->GetComponent<engine::SpriteRenderer>(); render && render->sprite())
    size = render->sprite()->size();
  // The camera's view, widened to the whole screen where the view leaves a margin.
  const engine::Vector2 cover = cam->screenWorldSize();
  // Each axis is scaled on its own, so the picture fills the area even if its proportions change:
  // a 4.5 by 6 sprite over a 9 by 18 area is scaled by 2 and 3.
  BG->transform().SetLocalScale({cover.x / size.x, cover.y / size.y, 1});
}

void ScreenCtr::CreateBG(int row, int col) {
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < col; ++c) {
      engine::GameObject* tile = gameObject().scene().Instantiate(*BgUnit);
      tile->SetParent(&parentCell->gameObject());
      tile->transform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0});
      grid[static_cast<std::size_t>(r + c * row)] = tile;
    }
  }
}

void ScreenCtr::StartAnim() {
  for (engine::GameObject* tile : grid)
    if (tile) tile->transform().SetLocalScale({0, 0, 0});
  MainAudio::Main()->PlaySound(TypeAudio::SounReady);
  StartRoutine(Step());
}

// A tile's index is r + 8c, so adding 7 goes one column right and one row down, along a diagonal.
// Step d = 2 starts tiles 2, 9 and 16. From d = 8 on, diagonals begin in the last column and go
// back by 7: d = 9 starts 58, 51 and so on down to 23. The two loops reach 36 and 28 tiles, each
// tile once.
engine::Routine ScreenCtr::Step() {
  gridMoving = true;
  for (int d = 0; d <= 14; ++d) {
    if (d <= 7) {
      for (int k = 0; k <= d; ++k) StartRoutine(ScaleUpUnit(d + 7 * k));
    } else {
      const int i = d - 8;
      for (int m = 0; m <= 6 - i; ++m) StartRoutine(ScaleUpUnit(57 + i - 7 * m));
    }
    co_await engine::WaitSeconds(waitStep);
  }
  // Marks the end of starting diagonals, not of their growth: the last tiles are still scaling if
  // durationScaleUp is longer than waitStep.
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
  // The last pass may overshoot the duration and the curve need not end at 1, so the final size is
  // set exactly. A duration of zero skips the loop and comes straight here.
  tile->transform().SetLocalScale(engine::Vector3::One() * kTileScale);
}

}  // namespace octile
