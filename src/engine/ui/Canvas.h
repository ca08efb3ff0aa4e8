// The root of a UI tree, drawn over the world: its subtree in hierarchy order (parents before
// children, children in order), so what is drawn last is on top. Canvases draw by sorting order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// One active object of a canvas's tree as the canvas walks it.
struct UiNode {
  GameObject& object;
  const RectSpace& space;
  const GroupState& group;
};

class Canvas : public ComponentT<Canvas>, public Drawable {
 public:
  Drawable* AsDrawable() override { return this; }
  DrawPass drawPass() const override { return DrawPass::Overlay; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  void Draw(Graphics& g) override;

  // Screen pixels per canvas unit: the CanvasScaler's on this object, else 1.
  float scaleFactor() const;
  // The screen's view (Screen::view) in canvas units: a canvas covers the view.
  Vector2 size() const;
  // Canvas units (y up, origin the view's bottom-left) to screen pixels (y down).
  Matrix4 canvasToScreenMatrix() const { return ScreenMatrix(scaleFactor()); }
  static Matrix4 ScreenMatrix(float scale);
  // The canvas object's own space: the whole canvas, pivot at its centre.
  RectSpace RootSpace() const { return SpaceFor(size()); }
  static RectSpace SpaceFor(Vector2 size);

  // Visits every active object of the tree in drawing order with its space and group state.
  // Grids lay out their children first. A nested canvas's subtree is its own, not visited.
  template <class Fn>
  void Walk(Fn&& fn) const {
    GameObject& root = gameObject();
    if (!root.activeInHierarchy()) return;
    const GroupState above = root.parent() ? CanvasGroup::StateOf(*root.parent()) : GroupState{};
    Visit(root, RootSpace(), above, fn);
  }

 private:
  template <class Fn>
  static void Visit(GameObject& obj, const RectSpace& space, const GroupState& above, Fn& fn) {
    const GroupState group = CanvasGroup::Apply(above, obj);
    fn(UiNode{obj, space, group});
    if (auto* grid = obj.GetComponent<GridLayoutGroup>(); grid && grid->enabled()) grid->LayOut(space.rect);
    for (GameObject* child : obj.children()) {
      if (!child->activeInHierarchy() || child->GetComponent<Canvas>()) continue;
      Visit(*child, RectTransform::ChildSpace(space, child->GetComponent<RectTransform>()), group, fn);
    }
  }

  // Renders the label after the first `skip` of the tree's labels to have ready while hidden (a
  // nested canvas's aside); false when there is none.
  static bool PrepareLabel(GameObject& obj, Graphics& g, float scale, int& skip);

  int sortingOrder_ = 0;
  float preparedScale_ = 0;  // the scale the labels are rendered for
  int labelsPrepared_ = 0;   // at that scale, in tree order
  bool preparing_ = false;
};

}  // namespace engine::ui
