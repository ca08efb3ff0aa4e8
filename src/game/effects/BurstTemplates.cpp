/*
 * Turns the particles data into burst templates, one for each colour, all carrying the same set of
 * emitters with that colour's tint and sprite. Build walks the colours and, for each, the
 * emitters, and has SettingsFrom, SpriteFor and TintFor translate one emitter entry at a time. The
 * templates come back in the order of "colours", so an index into the result is a colour index.
 */
#include "game/effects/BurstTemplates.h"

#include <algorithm>
#include <string>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Graphics.h"
#include "game/app/SceneKit.h"
#include "game/effects/ParticlePlayer.h"

namespace octile {

namespace {

engine::ParticleEmitter::Settings SettingsFrom(const nlohmann::json& e) {
  engine::ParticleEmitter::Settings s;
  // A key missing from the data keeps the default of Settings, because the member's own value is
  // passed as the fallback.
  s.burstCount = e.value("burstCount", s.burstCount);
  s.capacity = e.value("capacity", s.capacity);
  s.lifetimeMin = e.value("lifetimeMin", s.lifetimeMin);
  s.lifetimeMax = e.value("lifetimeMax", s.lifetimeMax);
  s.speedMin = e.value("speedMin", s.speedMin);
  s.speedMax = e.value("speedMax", s.speedMax);
  s.coneDirection = e.value("coneDirection", s.coneDirection);
  s.coneAngle = e.value("coneAngle", s.coneAngle);
  s.radius = e.value("radius", s.radius);
  s.gravity = e.value("gravity", s.gravity);
  s.sizeMin = e.value("sizeMin", s.sizeMin);
  s.sizeMax = e.value("sizeMax", s.sizeMax);
  s.sizeStart = e.value("sizeStart", s.sizeStart);
  s.sizeEnd = e.value("sizeEnd", s.sizeEnd);
  if (e.contains("colorStart")) s.colorStart = kit::ParseColor(e.at("colorStart"));
  if (e.contains("colorEnd")) s.colorEnd = kit::ParseColor(e.at("colorEnd"));
  s.sortingOrder = e.value("sortingOrder", s.sortingOrder);
  return s;
}

// "light" is halfway to white, so pure red (1, 0, 0) becomes (1, 0.5, 0.5). A word other than the
// two tested here gives white.
engine::Color TintFor(const std::string& tint, engine::Color colour) {
  if (tint == "colour") return colour;
  if (tint == "light") return engine::Color::Lerp(colour, engine::Color::White(), 0.5f);
  return engine::Color::White();
}

const engine::Sprite* SpriteFor(const nlohmann::json& e, std::size_t colourIndex) {
  engine::Graphics* g = engine::App::Current().graphics();
  if (!g) return nullptr;
  const std::vector<engine::Sprite>& sheet = g->LoadSprites(e.at("sprite").get<std::string>());
  // Colours past the end of the sheet share its last sprite: with 4 sprites, colour 5 gets sprite
  // 3.
  const std::size_t i = e.value("spritePerColour", false) ? std::min(colourIndex, sheet.size() - 1) : 0;
  return &sheet[i];
}

}  // namespace

std::vector<const ParticlePlayer*> BurstTemplates::Build(engine::Scene& scene, const nlohmann::json& doc) {
  std::vector<const ParticlePlayer*> templates;
  // Unlike the value calls, at throws when its key is missing, so the data must have "colours".
  const nlohmann::json& colours = doc.at("colours");
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const engine::Color colour = kit::ParseColor(colours[i]);
    engine::GameObject* burst = scene.CreateTemplate("Burst" + std::to_string(i));
    auto* player = burst->AddComponent<ParticlePlayer>();
    for (const nlohmann::json& e : doc.at("emitters")) {
      engine::GameObject* part = scene.CreateObject(e.at("name"), burst);
      auto* emitter = part->AddComponent<engine::ParticleEmitter>(SettingsFrom(e));
      emitter->SetSprite(SpriteFor(e, i));
      emitter->SetStartColor(TintFor(e.value("tint", "white"), colour));
      player->allParticles.push_back(emitter);
    }
    templates.push_back(player);
  }
  return templates;
}

}  // namespace octile
