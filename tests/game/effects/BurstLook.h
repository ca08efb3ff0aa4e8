// The shipped burst look (data/particles.json) and questions the effect tests ask of bursts.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/base/Json.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/effects/ParticlePlayer.h"

namespace octile::test {

inline nlohmann::json ShippedBurstLook() {
  std::ifstream in(std::string(OCTILE_ASSET_DIR) + "/data/particles.json");
  return nlohmann::json::parse(in);
}

// Some emitter of the burst threw particles in the current frame (or in the call just made).
inline bool PlayedNow(const ParticlePlayer& burst) {
  for (const engine::ParticleEmitter* e : burst.allParticles)
    if (e->particleCount() > 0 && e->particles()[0].bornFrame == engine::Time::frameCount()) return true;
  return false;
}

// The burst's emitter on the child object of that name ("Shards", "Sparkles").
inline const engine::ParticleEmitter& Named(const ParticlePlayer& burst, const std::string& name) {
  for (const engine::ParticleEmitter* e : burst.allParticles)
    if (e->gameObject().name() == name) return *e;
  throw std::runtime_error("no emitter " + name);
}

}  // namespace octile::test
