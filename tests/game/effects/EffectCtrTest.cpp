/*
 * Plays pooled particle effects and checks that each emitter returns to the pool once its time is
 * up. Preload fills the list of idle emitters, Effect takes the last one and plays it at a
 * position, and stepping the app lets the time run out. With no idle emitter left, the template is
 * cloned instead.
 */
#include "game/effects/EffectCtr.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// Ten of these steps make up the half second after which an emitter is put away.
constexpr float kDt = 0.05f;

class EffectCtrTest : public ::testing::Test {
 protected:
  EffectCtrTest() {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    app = std::make_unique<engine::App>(config);
    app->scenes().Register("S", [this](engine::Scene& s) {
      engine::GameObject* tmpl = s.CreateTemplate("Spark");
      engine::ParticleEmitter::Settings look;
      // Particles live 5 seconds, far longer than the 0.5 the emitter is given, so its return
      // cannot come from the particles dying out.
      look.lifetimeMin = look.lifetimeMax = 5;
      tmpl->AddComponent<engine::ParticleEmitter>(look);
      effects = s.CreateObject("Effects")->AddComponent<EffectCtr>();
      effects->particleTemplate = tmpl;
      effects->durationDeactive = 0.5f;
      effects->preload = 3;
    });
    // Loading runs the builder registered above, which sets the effects pointer the tests use.
    scene = &app->scenes().Load("S");
  }
  // Pooled emitters are root objects of the scene, so a rise in this count shows that new ones
  // were cloned.
  std::size_t objects() const { return scene->roots().size(); }

  ::test::TempFolder dataDir;
  std::unique_ptr<engine::App> app;
  engine::Scene* scene = nullptr;
  EffectCtr* effects = nullptr;
};

TEST_F(EffectCtrTest, PreloadLeavesThatManyIdleEmitters) {
  const std::size_t before = objects();
  effects->Preload();
  ASSERT_EQ(effects->listParticlesDisable.size(), 3u);
  for (engine::ParticleEmitter* e : effects->listParticlesDisable) EXPECT_FALSE(e->gameObject().activeSelf());
  EXPECT_EQ(objects(), before + 3);
  effects->Preload();
  EXPECT_EQ(effects->listParticlesDisable.size(), 3u) << "idle ones are taken first";
  EXPECT_EQ(objects(), before + 3);
}

TEST_F(EffectCtrTest, EffectPlaysAtThePositionAndComesBackAfterItsTime) {
  effects->Preload();
  // The end of the idle list is where the next emitter is taken from, so this is the one Effect
  // should play.
  engine::ParticleEmitter* last = effects->listParticlesDisable.back();
  effects->Effect({2, 3});
  EXPECT_EQ(effects->listParticlesDisable.size(), 2u);
  EXPECT_TRUE(last->gameObject().activeSelf());
  EXPECT_TRUE(last->isPlaying());
  EXPECT_EQ(last->transform().position(), engine::Vector3(2, 3, 0));
  // Nine steps come to 0.45 seconds, just short of the limit; the tenth, below, reaches 0.5 and
  // sends the emitter back.
  for (int i = 0; i < 9; ++i) app->Step(kDt);
  EXPECT_EQ(effects->listParticlesDisable.size(), 2u);
  app->Step(kDt);
  ASSERT_EQ(effects->listParticlesDisable.size(), 3u);
  EXPECT_EQ(effects->listParticlesDisable.back(), last);
  EXPECT_FALSE(last->gameObject().activeSelf());
  EXPECT_FALSE(last->isPlaying());
}

TEST_F(EffectCtrTest, EmptyPoolClonesTheTemplate) {
  const std::size_t before = objects();
  engine::ParticleEmitter* e = effects->GetParticle();
  ASSERT_NE(e, nullptr);
  // A fresh clone is handed out already active, although the pool keeps its idle emitters
  // inactive.
  EXPECT_TRUE(e->gameObject().activeInHierarchy());
  EXPECT_EQ(objects(), before + 1);
}

}  // namespace
}  // namespace octile
