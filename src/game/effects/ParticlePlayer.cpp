#include "game/effects/ParticlePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleEmitter.h"

namespace octile {

void ParticlePlayer::Start() { CollectParticles(); }

void ParticlePlayer::CollectParticles() {
  allParticles.clear();
  gameObject().GetComponentsInChildren<engine::ParticleEmitter>(allParticles);
}

void ParticlePlayer::OnCloned(const engine::CloneMap& map) {
  // The copy still lists the original's emitters; a clone played before its first frame needs its own.
  for (engine::ParticleEmitter*& emitter : allParticles) emitter = map(emitter);
}

void ParticlePlayer::Play() {
  for (engine::ParticleEmitter* emitter : allParticles) {
    emitter->Stop();
    emitter->Play();
  }
}

void ParticlePlayer::Stop() {
  for (engine::ParticleEmitter* emitter : allParticles) emitter->Stop();
}

}  // namespace octile
