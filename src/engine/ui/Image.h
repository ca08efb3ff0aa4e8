// A UI picture: a sprite (or plain colour) stretched over the element's rectangle, tinted,
// 9-sliced when the sprite has a border, and partly filled for bars.
#pragma once

#include <cstdint>

#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Image : public ComponentT<Image, Graphic> {
 public:
  enum class FillMethod : std::uint8_t { Horizontal, Vertical };

  // Null draws the colour alone.
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* s) { sprite_ = s; }
  // The part drawn, 0..1: Horizontal fills from the left, Vertical from the bottom. A sprite
  // is cut (by whole texture pixels); a plain colour or a sliced sprite is drawn in the
  // shortened rectangle. The element still catches the pointer over its whole rectangle.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // Fits the sprite's shape inside the rectangle, centred (not for sliced sprites).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // The local rectangle the picture covers inside the element's `rect`.
  Rect DrawnRect(const Rect& rect) const;
  // The filled part of a local rectangle.
  Rect FilledPart(const Rect& rect) const;
  bool sliced() const;
  void DrawUI(Graphics& g, const UiDrawArgs& args) override;

 private:
  const Sprite* sprite_ = nullptr;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
