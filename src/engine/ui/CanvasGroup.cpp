/*
 * Folds the enabled groups on an object and its ancestors into one GroupState. StateOf climbs to
 * the root and applies groups on the way back, while a canvas walk carries the state down and
 * calls Apply once per node.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

GroupState CanvasGroup::Apply(GroupState state, const GameObject& obj) {
  for (const auto& c : obj.components()) {
    const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    // Two groups at 0.5 give 0.25; a flag, once false, stays false.
    state.alpha *= g->alpha_;
    state.interactable = state.interactable && g->interactable_;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts_;
  }
  return state;
}

GroupState CanvasGroup::StateOf(const GameObject& obj) {
  return Apply(obj.parent() ? StateOf(*obj.parent()) : GroupState{}, obj);
}

bool CanvasGroup::IsShown(const GameObject& obj) { return obj.activeInHierarchy() && EffectiveAlpha(obj) > 0; }

}  // namespace engine::ui
