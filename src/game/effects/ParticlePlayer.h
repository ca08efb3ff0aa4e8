// A particle burst: restarts every emitter of its object tree at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace octile {

class ParticlePlayer : public engine::ComponentT<ParticlePlayer> {
 public:
  // Every emitter in the object and its children; refreshed before the first frame. Templates
  // carry it filled in, so a clone played in the frame it was made already has its own.
  std::vector<engine::ParticleEmitter*> allParticles;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Stops, then plays, every emitter.
  virtual void Play();
  void Stop();

 protected:
  void CollectParticles();
};

}  // namespace octile
