/*
 * Gives each Tap, fresh or copied, a serial of its own, counted up from 1, and works out whether
 * it can be tapped right now.
 */
#include "engine/ui/Tap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Tap::Tap() : serial_(NextSerial()) {}
// The copy draws a new serial instead of taking o's, so the two can still be told apart.
Tap::Tap(const Tap& o)
    : ComponentT<Tap>(o), onClick(o.onClick), interactable_(o.interactable_), serial_(NextSerial()) {}

bool Tap::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

}  // namespace engine::ui
