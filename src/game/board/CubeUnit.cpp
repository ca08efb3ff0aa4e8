/*
 * Paints, places, turns and animates one block cell. The immediate methods change the sprite, the
 * indexes or the transform at once, while the drop-in and the fly-off run as routines that advance
 * a step per frame. A cell that flies off hands itself to the factory when its routine ends.
 */
#include "game/board/CubeUnit.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/MainObjControl.h"
#include "game/board/ColorControl.h"
#include "game/pieces/PattemCreater.h"

namespace octile {

namespace {
constexpr int kFlyOffLayer = 3;
}  // namespace

void CubeUnit::SetSprite(const engine::Sprite*, int newID) {
  ID = newID;
  // Every ID but kGray, kPreview included, draws the cell's own colour.
  const int index = newID == kGray ? ColorControl::kGraySprite : cubeColor;
  render->SetSprite(MainObjControl::Instant()->colorControl->GetSpriteData(index));
}

void CubeUnit::SetSprite(const engine::Sprite* sprite) {
  render->SetSprite(sprite);
  ID = kPreview;
}

void CubeUnit::SetLayer(int layer) { render->SetSortingOrder(layer); }

void CubeUnit::SetAlpha(float alpha) { render->SetColor({1, 1, 1, alpha}); }

// Maps (row, col) to (-col, row) and moves the cell by the difference. A cell at row 1, column 0
// goes to row 0, column 1: one scale to the right and one down.
void CubeUnit::RotateUnit() {
  const int r = indexRow;
  const int c = indexCol;
  indexRow = -c;
  indexCol = r;
  const engine::Vector3 p = transform().position();
  transform().SetPosition({p.x + scale * (r - c), p.y - scale * (r + c), 0});
}

void CubeUnit::MoveCenterPos(engine::Vector2 pos, engine::Vector2 center) {
  transform().SetPosition({pos.x + scale * (indexCol - center.x), pos.y + scale * (indexRow - center.y), 0});
}

void CubeUnit::DropDown(engine::Vector3 startPos, engine::Vector3 targetPos, float durationMove) {
  StartRoutine(StartDrop(startPos, targetPos, durationMove));
}

engine::Routine CubeUnit::StartDrop(engine::Vector3 startPos, engine::Vector3 targetPos, float durationMove) {
  float t = 0;
  while (t < durationMove) {
    t += engine::Time::deltaTime();
    transform().SetPosition(engine::Vector3::Lerp(startPos, targetPos, t / durationMove));
    co_await engine::NextFrame();
  }
  // The last step can overshoot t, so the exact target is set here; a zero duration jumps straight
  // to it.
  transform().SetPosition(targetPos);
  // The size eases out from whatever the held piece had.
  t = 0;
  const engine::Vector3 target = engine::Vector3::One();
  while (t < durationDrop) {
    t += engine::Time::deltaTime();
    // Starts each step from the current scale, not a stored one, so the growth is not linear.
    transform().SetLocalScale(engine::Vector3::Lerp(transform().localScale(), target, t / durationDrop));
    co_await engine::NextFrame();
  }
  transform().SetLocalScale(target);
}

void CubeUnit::Effect() { StartRoutine(EffectHideBlock()); }

engine::Routine CubeUnit::EffectHideBlock() {
  SetLayer(kFlyOffLayer);
  speedX = engine::Random::Range(speedXMin, speedXMax);
  speed0 = engine::Random::Range(speed0Min, speed0Max);
  duration = engine::Random::Range(durationMin, durationMax);
  const float direction = engine::Random::value() <= 0.5f ? -1.0f : 1.0f;
  const float spin = engine::Random::Range(-speedRotate, speedRotate);
  const engine::Vector3 start = transform().position();
  float x = start.x;
  float t = 0;
  while (t < duration) {
    const float dt = engine::Time::deltaTime();
    t += dt;
    x += speedX * direction * dt;
    // Height comes from the total time, not from summed steps. With speed0 6 and G -18 the peak is
    // 1 unit up, at a third of a second.
    const float y = start.y + speed0 * t + G * 0.5f * t * t;
    transform().SetPosition({x, y, 0});
    const float s = engine::Mathf::LerpUnclamped(1, minScale, acScale.Evaluate(t / duration));
    transform().SetLocalScale({s, s, s});
    transform().Rotate({0, 0, 1}, spin * dt);
    co_await engine::NextFrame();
  }
  // Must stay last: the factory has the cell from here on.
  MainObjControl::Instant()->pattemCreater->SetCube(this);
}

engine::Vector2 CubeUnit::GetCorrectPos() const { return {static_cast<float>(col), static_cast<float>(row)}; }

void CubeUnit::ApplyRotate() {
  if (thisType == Types::O1) return;
  transform().SetPosition({static_cast<float>(col), static_cast<float>(row), 0});
}

void CubeUnit::OnCloned(const engine::CloneMap& map) { render = map(render); }

}  // namespace octile
