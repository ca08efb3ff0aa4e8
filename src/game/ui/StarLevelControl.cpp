/*
 * Shows and hides a star and its slot by switching two game objects.
 */
#include "game/ui/StarLevelControl.h"

#include "engine/core/GameObject.h"

namespace octile {

void StarLevelControl::SetActive(bool isActive) {
  starObj->SetActive(isActive);
  if (isActive && !gameObject().activeSelf()) gameObject().SetActive(true);
}

void StarLevelControl::SetActiveObj(bool isActive) { gameObject().SetActive(isActive); }

// Without the remap a clone would switch the star of the object it was copied from.
void StarLevelControl::OnCloned(const engine::CloneMap& map) { starObj = map(starObj); }

}  // namespace octile
