/*
 * Switches its own game object on or off; Reset simply forwards to SetActive.
 */
#include "game/presentation/BackGroundScript.h"

#include "engine/core/GameObject.h"

namespace octile {

void BackGroundScript::Reset(bool isActive) { SetActive(isActive); }

void BackGroundScript::SetActive(bool isActive) { gameObject().SetActive(isActive); }

}  // namespace octile
