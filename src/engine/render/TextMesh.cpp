#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

void TextMesh::Draw(Graphics& g) {
  const int pixelSize = static_cast<int>(std::lround(fontSize_ * g.pixelsPerUnit()));
  if (pixelSize < 1) return;
  cache_.Update(g, font_, pixelSize, text_, alignment_);
  const Texture* t = cache_.texture();
  if (!t) return;
  const Color tint = material_ ? material_->Tint() : Color::White();
  const Color c = g.Grayed(MultiplyColors(color_, tint));
  if (c.a <= 0) return;
  // The box in local units: the texture's pixels at the size it was rendered for.
  const float unitsPerPixel = fontSize_ / static_cast<float>(pixelSize);
  const float w = static_cast<float>(t->width()) * unitsPerPixel, h = static_cast<float>(t->height()) * unitsPerPixel;
  const Vector2 f = AnchorFraction(anchor_);
  const Vector2 min{-f.x * w, f.y * h - h};
  g.DrawTexture(*t, {0, 0, t->width(), t->height()},
                g.WorldQuad(transform().localToWorldMatrix(), min, min + Vector2{w, h}), c);
}

}  // namespace engine
