// A group over a UI subtree: its alpha multiplies into everything below it (nested groups
// multiply), and it can make the subtree non-interactable or let pointers through.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What the enabled groups from the root down to an object add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup : public ComponentT<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  // `state` with this object's enabled groups applied.
  static GroupState Apply(GroupState state, const GameObject& obj);
  // Every enabled group on the object and its parents.
  static GroupState StateOf(const GameObject& obj);
  static float EffectiveAlpha(const GameObject& obj) { return StateOf(obj).alpha; }
  // The object and all its parents are active and its effective group alpha is above zero:
  // a tap on it can reach it.
  static bool IsShown(const GameObject& obj);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
