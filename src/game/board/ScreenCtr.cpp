#include "game/board/ScreenCtr.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/audio/MainAudio.h"

namespace octile {

namespace {
constexpr float kTileScale = 0.63f;
}

void ScreenCtr::Fix(int row, int col) {
  myR = row;
  myC = col;
  FixMultiScreen();
  ScaleToFitBg();
}

void ScreenCtr::FixMultiScreen() {
  defaultScreen = 1.7777778f;
  const float a = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  currentScreen = a;
  if (!cam) return;
  if (a > defaultScreen + 0.05f) {
    cam->SetOrthographicSize(std::max(orthographicSizeMin, (distanceEdge + static_cast<float>(myC)) / (2 * cam->aspect())));
    const float t = (a - defaultScreen) / (2.3333333f - defaultScreen);
    cam->transform().SetPosition({3.5f, engine::Mathf::LerpUnclamped(2.2f, 1.9f, t), -20});
    if (BG) BG->transform().SetLocalPosition({0, cam->transform().position().y, 0});
    if (bottomTrans) bottomTrans->SetPosition({0, engine::Mathf::LerpUnclamped(-0.6f, -1.17f, t), 0});
  } else if (a < defaultScreen - 0.05f) {
    if (cs) cs->SetMatchWidthOrHeight(1);
    const float t = (a - defaultScreen) / (1.3333334f - defaultScreen);
    cam->SetOrthographicSize(engine::Mathf::LerpUnclamped(7.76f, 7.28f, t));
    if (bottomTrans) bottomTrans->SetPosition({0, engine::Mathf::LerpUnclamped(-0.6f, -0.24f, t), 0});
    engine::GameObject* replacement = (a >= 1.5f && a < 1.77f) ? topBar16x10 : topBar3x4;
    if (replacement && topBar16x9) {
      topBar16x9->SetActive(false);
      replacement->SetActive(true);
    }
  }
}

void ScreenCtr::ScaleToFitBg() {
  if (!BG || !cam) return;
  // A background without a sprite (a gradient mesh) is a unit quad.
  const auto* render = BG->GetComponent<engine::SpriteRenderer>();
  const engine::Vector2 size = render && render->sprite() ? render->sprite()->size() : engine::Vector2{1, 1};
  const float s = cam->orthographicSize();
  const float width = 2 * s / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width());
  BG->transform().SetLocalScale({width / size.x, 2 * s / size.y, 1});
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
  tile->transform().SetLocalScale(engine::Vector3::One() * kTileScale);
}

}  // namespace octile
