/*
 * Each play starts its own countdown and none is cancelled, so a replay does not postpone the end:
 * the first countdown to finish destroys the object.
 */
#include "game/effects/ParticlePlayer2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace octile {

void ParticlePlayer2::Start() {
  CollectParticles();
  if (destroyImmediately) StartRoutine(DestroyAfter(lifetime));
}

void ParticlePlayer2::Play() {
  ParticlePlayer::Play();
  StartRoutine(DestroyAfter(lifetime));
}

engine::Routine ParticlePlayer2::DestroyAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  gameObject().scene().Destroy(&gameObject());
}

}  // namespace octile
