/*
 * Turns a sprite, its pivot and the object's world matrix into either a plain sprite draw or a
 * 9-sliced quad. size() picks the local size, LocalBox places it around the pivot, and both
 * bounds() and the sliced draw build on that box.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
  if (drawMode_ == SpriteDrawMode::Sliced || !sprite_) return size_;
  return sprite_->size();
}

// Needs a sprite, so callers check for one first. A 2 x 1 size with pivot (0.5, 0) gives min (-1,
// 0) and max (1, 1).
void SpriteRenderer::LocalBox(Vector2& min, Vector2& max) const {
  const Vector2 s = size(), pivot = sprite_->pivot();
  min = {-pivot.x * s.x, -pivot.y * s.y};
  max = min + s;
}

Bounds SpriteRenderer::bounds() const {
  const Matrix4 m = transform().localToWorldMatrix();
  if (!sprite_) return {m.MultiplyPoint({}), {}};
  Vector2 lo, hi;
  LocalBox(lo, hi);
  // All four corners are compared, because under a turn or mirror any of them can be the
  // outermost.
  Vector3 a = m.MultiplyPoint({lo.x, lo.y, 0}), b = a;
  for (Vector3 p :
       {m.MultiplyPoint({hi.x, lo.y, 0}), m.MultiplyPoint({hi.x, hi.y, 0}), m.MultiplyPoint({lo.x, hi.y, 0})}) {
    a = {std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)};
    b = {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)};
  }
  return {(a + b) * 0.5f, (b - a) * 0.5f};
}

void SpriteRenderer::Draw(Graphics& g) {
  if (!sprite_ || color_.a <= 0) return;
  const Matrix4 m = transform().localToWorldMatrix();
  if (drawMode_ == SpriteDrawMode::Simple) {
    g.DrawSpriteWorld(*sprite_, m, color_, flipX_, flipY_);
    return;
  }
  Vector2 lo, hi;
  LocalBox(lo, hi);
  Quad q = g.WorldQuad(m, lo, hi);
  // For the scale below, a top edge 200 pixels long over a box 2 units wide at 100 pixels per unit
  // gives 1; the floor avoids dividing by a zero width.
  SpriteDrawOptions o;
  o.sliced = true;
  // Borders keep their pixel size relative to the sprite's own scale.
  o.borderScale = (q.p[1] - q.p[0]).Length() / std::max(1e-6f, (hi.x - lo.x) * sprite_->pixelsPerUnit());
  g.DrawSprite(*sprite_, q, color_, o);
}

// Covers the fields Draw reads and the world matrix; a field that Draw starts to use must be added
// here too.
bool SpriteRenderer::AddSignature(DrawSignature& s) const {
  s.Add(sprite_);
  s.Add(color_);
  s.Add(flipX_);
  s.Add(flipY_);
  s.Add(drawMode_);
  s.Add(size_);
  s.Add(transform().localToWorldMatrix());
  return true;
}

}  // namespace engine
