#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::size() const {
  const float s = scaleFactor();
  return {Screen::width() / s, Screen::height() / s};
}

Matrix4 Canvas::ScreenMatrix(float scale) {
  Matrix4 m;
  m.at(0, 0) = scale;
  m.at(1, 1) = -scale;
  m.at(1, 3) = static_cast<float>(Screen::height());
  return m;
}

RectSpace Canvas::SpaceFor(Vector2 sz) {
  return {Matrix4::TRS({sz.x / 2, sz.y / 2, 0}, {}, Vector3::One()), Rect{-sz.x / 2, -sz.y / 2, sz.x, sz.y}};
}

void Canvas::Draw(Graphics& g) {
  const float scale = scaleFactor();
  const Matrix4 toScreen = canvasToScreenMatrix();
  Walk([&](const UiNode& node) {
    if (node.group.alpha <= 0) return;
    for (const auto& c : node.object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (graphic && graphic->enabled())
        graphic->DrawUI(g, {toScreen * node.space.toCanvas, node.space.rect, node.group.alpha, scale});
    }
  });
}

}  // namespace engine::ui
