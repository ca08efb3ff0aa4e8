// Builds the six line-clear burst templates from the particles data (data/particles.json).
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace octile {

class ParticlePlayer;

class BurstTemplates {
 public:
  BurstTemplates() = delete;

  // One template per entry of "colours", each a ParticlePlayer with one child emitter per entry
  // of "emitters" and its allParticles filled in. Sprites stay null without a renderer.
  static std::vector<const ParticlePlayer*> Build(engine::Scene& scene, const nlohmann::json& doc);
};

}  // namespace octile
