/*
 * Builds the burst templates from the shipped look and checks their emitters, tints and shard
 * sprites. Each test starts an app first, then makes a scene and has the templates built into it.
 * A template's index is also its colour's index, which links it to the shard sprite of that
 * number.
 */
#include "game/effects/BurstTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "game/effects/BurstLook.h"
#include "game/effects/ParticlePlayer.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

std::unique_ptr<engine::App> MakeApp(const ::test::TempFolder& data, engine::VideoMode video) {
  engine::AppConfig config;
  config.dataDir = data.path();
  config.video = video;
  config.assetDir = OCTILE_ASSET_DIR;
  config.audio = false;
  return std::make_unique<engine::App>(config);
}

TEST(BurstTemplatesTest, SixTemplatesCarryTheirEmittersFilledIn) {
  ::test::TempFolder data;
  // The locals are destroyed in reverse order, so the scene goes before the app, and the app
  // before its data folder.
  auto app = MakeApp(data, engine::VideoMode::None);
  engine::Scene scene("S");
  const nlohmann::json look = test::ShippedBurstLook();
  const std::vector<const ParticlePlayer*> templates = BurstTemplates::Build(scene, look);
  ASSERT_EQ(templates.size(), 6u);
  for (const ParticlePlayer* t : templates) {
    const engine::GameObject& root = t->gameObject();
    EXPECT_TRUE(root.isTemplate());
    std::vector<engine::ParticleEmitter*> emitters;
    // The last argument takes in inactive objects too, so the comparison below covers an emitter
    // on a child that is switched off.
    root.GetComponentsInChildren<engine::ParticleEmitter>(emitters, true);
    EXPECT_EQ(t->allParticles, emitters);
    EXPECT_EQ(emitters.size(), look.at("emitters").size());
  }
  // The sparkles are tinted halfway to white from the block colour (coral red first).
  const engine::Color sparkles = test::Named(*templates[0], "Sparkles").startColor();
  // Halfway to white is the mean of the channel and 1: red 0.97 gives 0.985, green 0.33 gives
  // 0.665 and blue 0.37 gives 0.685.
  EXPECT_NEAR(sparkles.r, (0.97f + 1) / 2, 0.01f);
  EXPECT_NEAR(sparkles.g, (0.33f + 1) / 2, 0.01f);
  EXPECT_NEAR(sparkles.b, (0.37f + 1) / 2, 0.01f);
}

TEST(BurstTemplatesTest, ShardsAreThoseOfTheBurstsColour) {
  ::test::TempFolder data;
  // This test looks at sprites, so it asks for headless video where the one above does without,
  // and it stops early with the app's own message if that cannot start.
  auto app = MakeApp(data, engine::VideoMode::Headless);
  ASSERT_TRUE(app->ok()) << app->startError();
  engine::Scene scene("S");
  const std::vector<const ParticlePlayer*> templates = BurstTemplates::Build(scene, test::ShippedBurstLook());
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const engine::Sprite* shard = test::Named(*templates[i], "Shards").sprite();
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->name(), "shard" + std::to_string(i));
  }
}

}  // namespace
}  // namespace octile
