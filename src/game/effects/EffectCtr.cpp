/*
 * Lends out emitters for a fixed time: Effect takes one from the pool, places and plays it, and
 * PutBackLater returns it after the wait. An emitter in use is in no list, so whoever calls
 * GetParticle directly must hand it back through SetParticle.
 */
#include "game/effects/EffectCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"

namespace octile {

engine::ParticleEmitter* EffectCtr::GetParticle() {
  if (!listParticlesDisable.empty()) {
    engine::ParticleEmitter* emitter = listParticlesDisable.back();
    listParticlesDisable.pop_back();
    emitter->gameObject().SetActive(true);
    return emitter;
  }
  engine::GameObject* clone = gameObject().scene().Instantiate(*particleTemplate);
  return clone->GetComponent<engine::ParticleEmitter>();
}

void EffectCtr::SetParticle(engine::ParticleEmitter* emitter) {
  listParticlesDisable.push_back(emitter);
  emitter->gameObject().SetActive(false);
}

void EffectCtr::Preload() {
  std::vector<engine::ParticleEmitter*> taken;
  taken.reserve(static_cast<std::size_t>(preload > 0 ? preload : 0));
  // All are taken before any goes back, since an emitter returned at once would just be handed out
  // again. With a preload of 3 and one idle, two are cloned.
  for (int i = 0; i < preload; ++i) taken.push_back(GetParticle());
  for (engine::ParticleEmitter* emitter : taken) SetParticle(emitter);
}

void EffectCtr::Effect(engine::Vector2 pos) {
  engine::ParticleEmitter* emitter = GetParticle();
  emitter->transform().SetPosition({pos.x, pos.y, 0});
  emitter->Play();
  StartRoutine(PutBackLater(emitter));
}

engine::Routine EffectCtr::PutBackLater(engine::ParticleEmitter* emitter) {
  co_await engine::WaitSeconds(durationDeactive);
  SetParticle(emitter);
}

}  // namespace octile
