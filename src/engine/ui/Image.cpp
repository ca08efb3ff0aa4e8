/*
 * Picks the rectangle, fill and border scale for a picture, then hands one quad to Graphics.
 * DrawUI first fits the area to the sprite's shape, then applies a partial fill either by
 * shortening the rectangle or by passing the amount to the sprite draw, never both.
 */
#include "engine/ui/Image.h"

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Image::sliced() const { return sprite_ && !sprite_->border().empty(); }

Rect Image::DrawnRect(const Rect& rect) const {
  if (!preserveAspect_ || !sprite_ || sliced() || sprite_->rect().w <= 0 || sprite_->rect().h <= 0) return rect;
  const float aspect = static_cast<float>(sprite_->rect().w) / sprite_->rect().h;
  // A rectangle wider than the sprite's shape keeps its height, any other its width: a 200x100
  // sprite in a 100x100 rectangle becomes 100x50, moved up by 25.
  if (rect.w > rect.h * aspect) {
    const float w = rect.h * aspect;
    return {rect.x + (rect.w - w) / 2, rect.y, w, rect.h};
  }
  const float h = rect.w / aspect;
  return {rect.x, rect.y + (rect.h - h) / 2, rect.w, h};
}

Rect Image::FilledPart(const Rect& rect) const {
  if (fillMethod_ == FillMethod::Horizontal) return {rect.x, rect.y, rect.w * fillAmount_, rect.h};
  return {rect.x, rect.y, rect.w, rect.h * fillAmount_};
}

void Image::DrawUI(Graphics& g, const UiDrawArgs& args) {
  const Color tint = Tinted(args.alpha);
  if (fillAmount_ <= 0 || tint.a <= 0) return;
  SpriteDrawOptions o;
  o.sliced = sliced();
  // One sprite pixel of border is one local unit, so borders follow the canvas and the element.
  o.borderScale = args.toScreen.GetColumn(0).xy().Length();
  Rect area = DrawnRect(args.rect);
  if (fillAmount_ < 1) {
    // Shortening the rectangle of an ordinary sprite would squash its picture, so that case passes
    // the fill on instead.
    if (!sprite_ || o.sliced) {
      area = FilledPart(area);
    } else {
      o.fill = fillMethod_ == FillMethod::Horizontal ? engine::FillMethod::Horizontal : engine::FillMethod::Vertical;
      o.fillAmount = fillAmount_;
    }
  }
  g.DrawSprite(sprite_ ? *sprite_ : g.whiteSprite(), RectTransform::ToScreenQuad(args.toScreen, area), tint, o);
}

}  // namespace engine::ui
