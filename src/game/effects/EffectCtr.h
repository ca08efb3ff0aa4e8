// A pool of single emitters that play at a position and go back to the pool after a fixed time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace octile {

class EffectCtr : public engine::ComponentT<EffectCtr> {
 public:
  // Scene data.
  const engine::GameObject* particleTemplate = nullptr;  // an object carrying one emitter
  float durationDeactive = 1;                            // seconds an emitter plays before it goes back
  int preload = 0;                                       // idle emitters made in advance

  // The idle emitters, their objects deactivated.
  std::vector<engine::ParticleEmitter*> listParticlesDisable;

  // Makes sure at least `preload` idle emitters exist.
  void Preload();
  // Plays an emitter at (pos.x, pos.y, 0) and puts it back after durationDeactive.
  void Effect(engine::Vector2 pos);
  // The last idle emitter, shown again, or a new clone of the template.
  engine::ParticleEmitter* GetParticle();
  void SetParticle(engine::ParticleEmitter* emitter);

 private:
  engine::Routine PutBackLater(engine::ParticleEmitter* emitter);
};

}  // namespace octile
