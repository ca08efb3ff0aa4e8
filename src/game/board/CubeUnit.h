// One block cell: a square of a piece in the rack, under the finger or on the board, with its
// drop-in, fly-off and quarter-turn moves.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/rules/Types.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace octile {

class CubeUnit : public engine::ComponentT<CubeUnit> {
 public:
  // How the cell is drawn.
  static constexpr int kOwnColor = 1;
  static constexpr int kPreview = 0;
  static constexpr int kGray = 10;

  Types thisType = Types::O0;
  engine::SpriteRenderer* render = nullptr;  // set in the template
  int ID = kOwnColor;
  int cubeColor = 1;
  int row = 0;
  int col = 0;
  int indexRow = 0;  // within the piece, upwards
  int indexCol = 0;  // within the piece, rightwards
  float scale = 1;   // world units between neighbouring cells of the piece

  // Template data.
  float durationDrop = 0.12f;
  float speed0Min = 3, speed0Max = 6;
  float speedXMin = 0.5f, speedXMax = 2.5f;
  float durationMin = 0.6f, durationMax = 0.9f;
  float G = -18;
  engine::AnimationCurve acScale = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float minScale = 0.3f;
  float speedRotate = 360;

  engine::GameObject& GetObj() const { return gameObject(); }

  // Records newID and shows the own-colour block, or the grey block for kGray; the sprite
  // argument is ignored.
  void SetSprite(const engine::Sprite* sprite, int newID);
  // Shows the given sprite as a preview (ID 0).
  void SetSprite(const engine::Sprite* sprite);
  void SetLayer(int layer);
  void SetAlpha(float alpha);

  // A quarter turn clockwise about the piece's shape origin; indexes and position follow.
  void RotateUnit();
  // At pos + scale * ((indexCol, indexRow) - center).
  void MoveCenterPos(engine::Vector2 pos, engine::Vector2 center);
  void DropDown(engine::Vector3 startPos, engine::Vector3 targetPos, float durationMove);
  // The fly-off of a cleared cell, which ends in the factory's pool.
  void Effect();
  // World position of its board cell, (col, row).
  engine::Vector2 GetCorrectPos() const;
  void ApplyRotate();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine StartDrop(engine::Vector3 startPos, engine::Vector3 targetPos, float durationMove);
  engine::Routine EffectHideBlock();

  // This fly-off's draws.
  float speed0 = 0;
  float speedX = 0;
  float duration = 0;
};

}  // namespace octile
