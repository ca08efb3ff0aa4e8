/*
 * Polls the sign-in each frame and touches the spinner only on a change; no GPGDemo means idle.
 */
#include "game/ui/SigningInMark.h"

#include "engine/core/GameObject.h"
#include "game/services/GPGDemo.h"

namespace octile {

void SigningInMark::Update() {
  const GPGDemo* games = GPGDemo::Instance();
  const bool busy = games && games->signingIn();
  if (spinner->activeSelf() != busy) spinner->SetActive(busy);
}

}  // namespace octile
