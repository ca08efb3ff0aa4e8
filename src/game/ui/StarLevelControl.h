// One star of a level entry: the component's object is the star's slot, starObj the filled star.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace octile {

class StarLevelControl : public engine::ComponentT<StarLevelControl> {
 public:
  engine::GameObject* starObj = nullptr;

  // Shows or hides the filled star; showing it also shows a hidden slot.
  void SetActive(bool isActive);
  // Shows or hides the slot.
  void SetActiveObj(bool isActive);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace octile
