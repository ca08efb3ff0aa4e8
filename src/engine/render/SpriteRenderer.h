// Draws a sprite at its object's world matrix (any affine: move, scale, turn, mirror), tinted
// by a colour, in the world pass by sorting order. Optionally 9-sliced to a size (panels).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };

class SpriteRenderer : public ComponentT<SpriteRenderer>, public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // Local size in world units when sliced (the sprite's own size otherwise).
  Vector2 size() const;
  void SetSize(Vector2 size) { size_ = size; }

  // The world box around the drawn sprite; empty (at the object) without a sprite.
  Bounds bounds() const;

  Drawable* AsDrawable() override { return this; }
  void Draw(Graphics& g) override;
  bool AddSignature(DrawSignature& s) const override;

 private:
  // The local box [min, max] the sprite covers.
  void LocalBox(Vector2& min, Vector2& max) const;

  const Sprite* sprite_ = nullptr;
  Color color_ = Color::White();
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{1, 1};
};

}  // namespace engine
