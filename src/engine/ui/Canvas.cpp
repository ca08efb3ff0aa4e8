#include "engine/ui/Canvas.h"

#include "engine/base/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  const Screen::View& v = Screen::view();
  return scaler->ScaleFactor({static_cast<float>(v.width), static_cast<float>(v.height)});
}

Vector2 Canvas::size() const {
  const float s = scaleFactor();
  const Screen::View& v = Screen::view();
  return {static_cast<float>(v.width) / s, static_cast<float>(v.height) / s};
}

// The negative y scale flips the axis, and the offset puts canvas y 0 on the view's bottom edge.
// With a view at y 100, 800 high, and scale 2, canvas y 0 lands on pixel 900 and y 400 on pixel
// 100.
Matrix4 Canvas::ScreenMatrix(float scale) {
  const Screen::View& v = Screen::view();
  Matrix4 m;
  m.at(0, 0) = scale;
  m.at(1, 1) = -scale;
  m.at(0, 3) = static_cast<float>(v.x);
  m.at(1, 3) = static_cast<float>(v.y + v.height);
  return m;
}

RectSpace Canvas::SpaceFor(Vector2 sz) {
  return {Matrix4::TRS({sz.x / 2, sz.y / 2, 0}, {}, Vector3::One()), Rect{-sz.x / 2, -sz.y / 2, sz.x, sz.y}};
}

bool Canvas::PrepareLabel(GameObject& obj, Graphics& g, float scale, int& skip) {
  for (const auto& c : obj.components())
    if (auto* text = dynamic_cast<Text*>(c.get()); text && text->readyWhileHidden() && skip-- == 0) {
      text->Prepare(g, scale);
      return true;
    }
  for (GameObject* child : obj.children())
    if (!child->GetComponent<Canvas>() && PrepareLabel(*child, g, scale, skip)) return true;
  return false;
}

void Canvas::Draw(Graphics& g) {
  const float scale = scaleFactor();
  // Labels wanted ready while hidden open their fonts and render from the canvas's first draw
  // on and after a refit, one a frame (a scene's first frame is long enough), not in the frame
  // their panel first shows.
  if (scale != preparedScale_) {
    preparedScale_ = scale;
    labelsPrepared_ = 0;
    preparing_ = true;
  }
  // Once a frame: not again when a recorded frame is drawn.
  if (preparing_ && !g.drawsRecordedFrame()) {
    int skip = labelsPrepared_++;
    preparing_ = PrepareLabel(gameObject(), g, scale, skip);
  }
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
