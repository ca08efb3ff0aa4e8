/*
 * Finds what lies under a screen point by walking the enabled canvases of the given scenes in the
 * same order they draw, so a later hit covers an earlier one. A raycast settles on one graphic
 * across the canvases first and only then climbs its parents for a Tap. The liveness check uses
 * the same walk, but looks at identity alone and ignores group alpha and raycast flags.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Screen.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tap.h"

namespace engine::ui {

namespace {
// Borrowed, not copied: the list must stay alive until another pointer or null is set.
const std::vector<Scene*>* gRunning = nullptr;

// Only an overlay drawable can be a canvas: the cheap test first, as most objects hold a sprite
// and a dynamic_cast on each was most of the walk.
Canvas* AsCanvas(Component& c) {
  Drawable* d = c.AsDrawable();
  return d && d->drawPass() == DrawPass::Overlay ? dynamic_cast<Canvas*>(&c) : nullptr;
}

template <class Fn>
void CanvasesUnder(GameObject& obj, const Fn& fn) {
  if (!obj.activeInHierarchy()) return;
  for (const auto& c : obj.components())
    if (Canvas* canvas = AsCanvas(*c); canvas && canvas->enabled()) fn(*canvas);
  // Nested canvases are reached here, while Canvas::Walk skips them, so no graphic is tested under
  // two canvases.
  for (GameObject* ch : obj.children()) CanvasesUnder(*ch, fn);
}

// Every enabled canvas on an active object, scene by scene in hierarchy order.
template <class Fn>
void ForEachCanvas(const std::vector<Scene*>& scenes, const Fn& fn) {
  for (Scene* s : scenes)
    for (GameObject* r : s->roots()) CanvasesUnder(*r, fn);
}

Graphic* TopmostIn(const Canvas& canvas, Vector2 screen) {
  Graphic* top = nullptr;
  const Matrix4 toScreen = canvas.canvasToScreenMatrix();
  canvas.Walk([&](const UiNode& node) {
    // Passes over this object only; its children are still visited with their own group state.
    if (node.group.alpha <= 0 || !node.group.blocksRaycasts) return;
    for (const auto& c : node.object.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->enabled() && g->raycastTarget() &&
          RectTransform::HoldsWithin(toScreen * node.space.toCanvas, node.space.rect, screen,
                                     g->minHitDp() * Screen::pixelsPerDp()))
        top = g;
    }
  });
  return top;
}

Tap* TapAbove(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* t = o->GetComponent<Tap>(); t && t->enabled()) return t;
  return nullptr;
}
}  // namespace

UiHit EventSystem::Raycast(const std::vector<Scene*>& scenes, Vector2 screen) {
  Graphic* top = nullptr;
  int topOrder = 0;
  // Testing top first lets a canvas with a negative order win when nothing else was hit, though
  // topOrder starts at 0.
  ForEachCanvas(scenes, [&](const Canvas& canvas) {
    // Ties go to the later canvas: it is drawn later.
    if (top && canvas.sortingOrder() < topOrder) return;
    if (Graphic* g = TopmostIn(canvas, screen)) {
      top = g;
      topOrder = canvas.sortingOrder();
    }
  });
  return {top, top ? TapAbove(top->gameObject()) : nullptr};
}

void EventSystem::SetRunningScenes(const std::vector<Scene*>* scenes) { gRunning = scenes; }

bool EventSystem::IsPointerOverUI() {
  if (!gRunning) return false;
  return Raycast(*gRunning, Input::pointerPosition()).graphic != nullptr;
}

bool EventSystem::IsLive(const std::vector<Scene*>& scenes, const Tap* tap, std::uint64_t serial) {
  bool found = false;
  ForEachCanvas(scenes, [&](const Canvas& canvas) {
    if (found) return;
    canvas.Walk([&](const UiNode& node) {
      // The address is compared before the serial is read, so a tap that no longer exists is never
      // dereferenced; the serial then tells apart a newer Tap at a reused address.
      for (const auto& c : node.object.components())
        if (c.get() == tap && tap->serial() == serial) found = true;
    });
  });
  return found;
}

}  // namespace engine::ui
