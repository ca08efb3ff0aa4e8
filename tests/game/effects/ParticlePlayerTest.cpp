/*
 * Runs particle bursts in a small scene and checks which emitters a player drives and when a
 * one-off burst removes itself. MakeBurst builds a tree of a player and two nested emitters; the
 * player gathers them on its first frame, or in Play if that comes earlier. Time advances through
 * Step in fixed frames, so lifetimes can be counted in steps.
 */
#include "game/effects/ParticlePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/effects/ParticlePlayer2.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// Seconds per frame: a lifetime of 0.1 is two steps and 0.2 is four.
constexpr float kDt = 0.05f;

// dataDir is declared before app, so it is destroyed after it and the folder outlives the app that
// was given its path. The scene pointer is borrowed from the app.
class ParticlePlayerTest : public ::testing::Test {
 protected:
  ParticlePlayerTest() {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    app = std::make_unique<engine::App>(config);
    app->scenes().Register("S", [](engine::Scene&) {});
    scene = &app->scenes().Load("S");
  }

  // A burst: the player on the root, an emitter on a child and one on a grandchild.
  template <class Player = ParticlePlayer>
  Player* MakeBurst(engine::GameObject* root) {
    // The player is added before the emitters exist, so its list cannot be filled at this point.
    // Sparkles hangs below Shards, so a search of direct children alone would miss it.
    auto* player = root->AddComponent<Player>();
    engine::GameObject* child = scene->CreateObject("Shards", root);
    child->AddComponent<engine::ParticleEmitter>(Burst(4));
    scene->CreateObject("Sparkles", child)->AddComponent<engine::ParticleEmitter>(Burst(2));
    return player;
  }
  static engine::ParticleEmitter::Settings Burst(int count) {
    engine::ParticleEmitter::Settings s;
    s.burstCount = count;
    // Five seconds outlasts the longest run here, 12 steps or 0.6 s, so no particle dies of age
    // and the counts stay exact.
    s.lifetimeMin = s.lifetimeMax = 5;
    return s;
  }
  static std::vector<engine::ParticleEmitter*> EmittersOf(const engine::GameObject& obj) {
    std::vector<engine::ParticleEmitter*> out;
    obj.GetComponentsInChildren<engine::ParticleEmitter>(out, true);
    return out;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) app->Step(kDt);
  }

  ::test::TempFolder dataDir;
  std::unique_ptr<engine::App> app;
  engine::Scene* scene = nullptr;
};

TEST_F(ParticlePlayerTest, FirstFrameCollectsEveryEmitterOfTheTree) {
  ParticlePlayer* player = MakeBurst(scene->CreateObject("Burst"));
  EXPECT_TRUE(player->allParticles.empty());
  Step(1);
  EXPECT_EQ(player->allParticles, EmittersOf(player->gameObject()));
  EXPECT_EQ(player->allParticles.size(), 2u);
}

TEST_F(ParticlePlayerTest, CloneOfATemplatePlayedAtOnceThrowsItsOwnParticles) {
  engine::GameObject* tmpl = scene->CreateTemplate("BurstTemplate");
  ParticlePlayer* source = MakeBurst(tmpl);
  // Fills the source's list with the template's emitters, so a clone that kept using this list
  // would play the template instead of itself; the last check would catch that.
  source->allParticles = EmittersOf(*tmpl);

  engine::GameObject* clone = scene->Instantiate(*tmpl);
  auto* player = clone->GetComponent<ParticlePlayer>();
  player->Play();  // before its first frame
  EXPECT_EQ(player->allParticles, EmittersOf(*clone));
  for (engine::ParticleEmitter* e : EmittersOf(*clone)) EXPECT_GT(e->particleCount(), 0);
  for (engine::ParticleEmitter* e : source->allParticles) EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticlePlayerTest, PlayRestartsEveryEmitterAndStopClearsThem) {
  ParticlePlayer* player = MakeBurst(scene->CreateObject("Burst"));
  Step(1);
  player->Play();
  Step(3);
  // Played again 0.15 s into the first burst. Without a restart the emitters would hold 8 and 4
  // particles instead of 4 and 2, and the first particle would not have age 0.
  player->Play();
  for (engine::ParticleEmitter* e : player->allParticles) {
    EXPECT_EQ(e->particleCount(), e->settings().burstCount) << "a fresh burst, not one more on top";
    EXPECT_FLOAT_EQ(e->particles()[0].age, 0);
  }
  player->Stop();
  for (engine::ParticleEmitter* e : player->allParticles) EXPECT_FALSE(e->isPlaying());
}

// A one-off destroyed at once goes a lifetime after its first frame.
TEST_F(ParticlePlayerTest, OneOffLivesItsLifetime) {
  auto* player = MakeBurst<ParticlePlayer2>(scene->CreateObject("OneOff"));
  player->lifetime = 0.2f;
  player->destroyImmediately = true;
  Step(4);  // first frame + 0.15 s
  EXPECT_NE(scene->Find("OneOff"), nullptr);
  // The fifth step brings the time since the first frame to 0.2 s, the full lifetime.
  Step(1);
  EXPECT_EQ(scene->Find("OneOff"), nullptr);
}

TEST_F(ParticlePlayerTest, OneOffPlaysThenGoesLifetimeLater) {
  auto* player = MakeBurst<ParticlePlayer2>(scene->CreateObject("OneOff"));
  player->lifetime = 0.1f;
  // Half a second is five lifetimes, which shows that without destroyImmediately the countdown
  // waits for Play.
  Step(10);
  EXPECT_NE(scene->Find("OneOff"), nullptr) << "kept until played";
  player->Play();
  for (engine::ParticleEmitter* e : player->allParticles) EXPECT_TRUE(e->isPlaying());
  Step(1);
  EXPECT_NE(scene->Find("OneOff"), nullptr);
  // Two steps after Play make 0.1 s. The object is looked up by name because player may no longer
  // be used once it is gone.
  Step(1);
  EXPECT_EQ(scene->Find("OneOff"), nullptr);
}

}  // namespace
}  // namespace octile
