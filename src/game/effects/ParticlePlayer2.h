// A one-off burst placed in the scene that destroys its object `lifetime` seconds after it plays.
#pragma once

#include "engine/routine/Routine.h"
#include "game/effects/ParticlePlayer.h"

namespace octile {

class ParticlePlayer2 : public engine::ComponentT<ParticlePlayer2, ParticlePlayer> {
 public:
  // Scene data.
  float lifetime = 1;
  bool destroyImmediately = false;  // destroy `lifetime` seconds after the first frame, played or not

  void Start() override;
  // Stops and plays every emitter, then destroys the object after `lifetime` seconds.
  void Play() override;

 private:
  engine::Routine DestroyAfter(float seconds);
};

}  // namespace octile
