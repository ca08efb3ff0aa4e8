#include "engine/app/PointerDispatcher.h"

#include <climits>

#include "engine/core/Scene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Tap.h"

namespace engine {

namespace {
// Index loop: a hook may add components to its own object.
void Send(GameObject& obj, void (Component::*hook)()) {
  for (std::size_t i = 0; i < obj.components().size(); ++i) {
    Component* c = obj.components()[i].get();
    if (c->isActiveAndEnabled()) (c->*hook)();
  }
}

// Objects with a world drawable rank by its highest sorting order, above those without one.
long long RankOf(const GameObject& obj) {
  long long rank = LLONG_MIN;
  for (const auto& c : obj.components()) {
    const Drawable* d = c->enabled() ? c->AsDrawable() : nullptr;
    if (d && d->drawPass() == DrawPass::World && d->sortingOrder() > rank) rank = d->sortingOrder();
  }
  return rank;
}

// A necessary condition for the walk to find a collider under the point, checked on the few
// colliders there are instead of on every component of every object.
bool AnyColliderUnder(std::optional<Vector2> world) {
  if (!world) return false;
  for (const BoxCollider2D* box : BoxCollider2D::Live())
    if (box->enabled() && box->gameObject().activeInHierarchy() && box->OverlapPoint(*world)) return true;
  return false;
}

template <class Fn>
void WalkActive(GameObject& obj, const Fn& fn) {
  if (!obj.activeInHierarchy()) return;
  fn(obj);
  for (GameObject* ch : obj.children()) WalkActive(*ch, fn);
}
}  // namespace

// Past the cognitive-complexity bound of the checks; to be split into steps.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
PointerDispatcher::WorldScan PointerDispatcher::ScanWorld(const std::vector<Scene*>& scenes,
                                                          std::optional<Vector2> world) const {
  WorldScan scan;
  long long topRank = LLONG_MIN;
  for (Scene* s : scenes) {
    for (GameObject* root : s->roots()) {
      WalkActive(*root, [&](GameObject& obj) {
        for (const auto& c : obj.components()) {
          const BoxCollider2D* box = c->AsBoxCollider();
          if (!box) continue;
          const Tracked t{box, box->serial()};
          if (t == hovered_) scan.hovered = &obj;
          if (t == pressed_) scan.pressed = &obj;
          if (!world || !box->enabled() || !box->OverlapPoint(*world)) continue;
          const long long rank = RankOf(obj);
          if (!scan.top || rank >= topRank) {
            scan.top = &obj;
            scan.topCollider = t;
            topRank = rank;
          }
        }
      });
    }
  }
  return scan;
}

void PointerDispatcher::Hover(const WorldScan& scan) {
  const Tracked now = scan.top ? scan.topCollider : Tracked{};
  if (now == hovered_) return;
  hovered_ = now;
  if (scan.hovered) Send(*scan.hovered, &Component::OnPointerExit);
  if (scan.top) Send(*scan.top, &Component::OnPointerEnter);
}

void PointerDispatcher::PressUI(ui::Tap* tap) {
  pressedTap_ = tap && tap->IsInteractable() ? tap : nullptr;
  pressedTapSerial_ = pressedTap_ ? pressedTap_->serial() : 0;
  if (pressedTap_) pressedTap_->OnPressDown();
}

void PointerDispatcher::ReleaseUI(const std::vector<Scene*>& scenes, ui::Tap* under) {
  ui::Tap* tap = pressedTap_;
  pressedTap_ = nullptr;
  if (!tap) return;
  const bool over = tap == under && under->serial() == pressedTapSerial_;
  if (!over && !ui::EventSystem::IsLive(scenes, tap, pressedTapSerial_)) return;
  tap->OnPressUp();
  if (over && tap->IsInteractable()) tap->OnTap();
}

void PointerDispatcher::Dispatch(const std::vector<Scene*>& scenes) {
  const Vector2 screen = Input::pointerPosition();
  std::optional<Vector2> world;
  if (const Camera* cam = Camera::main()) world = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  // No press, nothing hovered and no collider under the pointer: the frame would change nothing,
  // so it skips the walk (objects moving under a still pointer are still seen here).
  if (!Input::pressBegan() && !Input::pressEnded() && hovered_ == Tracked{} && !AnyColliderUnder(world)) return;
  WorldScan scan = ScanWorld(scenes, world);
  // The UI matters to a press, and to hover only where a collider is under the pointer: a frame
  // without either (most of them) skips the walk through every canvas.
  ui::UiHit ui;
  if (scan.top || Input::pressBegan() || Input::pressEnded()) ui = ui::EventSystem::Raycast(scenes, screen);
  const bool overUI = ui.graphic != nullptr;
  if (overUI) {
    scan.top = nullptr;  // the UI in front hides the world
    scan.topCollider = {};
  }
  Hover(scan);

  GameObject* pressedObj = scan.pressed;
  const auto begin = [&] {
    pressOnUI_ = overUI;
    if (overUI) {
      PressUI(ui.tap);
      return;
    }
    pressed_ = scan.top ? scan.topCollider : Tracked{};
    pressedObj = scan.top;
    if (pressedObj) Send(*pressedObj, &Component::OnPointerDown);
  };
  const auto end = [&] {
    if (pressOnUI_) {
      ReleaseUI(scenes, ui.tap);
      return;
    }
    pressed_ = {};
    if (pressedObj) Send(*pressedObj, &Component::OnPointerUp);
    pressedObj = nullptr;
  };
  // Both edges in one frame: still pressed means the old press ended before a new one began.
  if (Input::pressBegan() && Input::pressEnded() && Input::pressed()) {
    end();
    begin();
    return;
  }
  if (Input::pressBegan()) begin();
  if (Input::pressEnded()) end();
}

}  // namespace engine
