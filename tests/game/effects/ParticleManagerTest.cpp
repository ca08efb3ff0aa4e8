/*
 * Runs line-clear bursts in a real App stepped by hand, and checks which pooled player plays,
 * where it stands and in which frame. Load registers and loads a scene whose managers share one
 * set of templates. Clear then starts a clearing and steps the App, returning the frame in which
 * each burst of the pool played, so most timing tests just compare frame numbers. Load has to run
 * before a test touches manager(), because the scene load creates the instance.
 */
#include "game/effects/ParticleManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/effects/BurstLook.h"
#include "game/effects/BurstTemplates.h"
#include "game/effects/ParticlePlayer.h"
#include "game/settings/PlayModeState.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

using engine::Vector3;

// Half the gap between bursts of a line: each gap is exactly two frames.
constexpr float kDt = 0.0125f;

class ParticleManagerTest : public ::testing::Test {
 protected:
  ParticleManagerTest() {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    config.seed = 11;
    app = std::make_unique<engine::App>(config);
    look = test::ShippedBurstLook();
  }

  // The game scene with `managers` managers; the templates live with the kept objects, so
  // they outlive a reload of the game scene.
  void Load(int managers = 1) {
    // The callback runs again on each load of "Game", also after Load has returned, so `managers`
    // is captured by value.
    app->scenes().Register("Game", [this, managers](engine::Scene& s) {
      templates = BurstTemplates::Build(app->scenes().persistent(), look);
      // Without this, a reload would leave the earlier load's managers at the front of the list.
      made.clear();
      for (int i = 0; i < managers; ++i) {
        auto* m = s.CreateObject("ParticleManager")->AddComponent<ParticleManager>();
        m->hitTemplates = templates;
        made.push_back(m);
      }
    });
    app->scenes().Load("Game");
  }

  // Dereferences the instance unchecked, so it needs a loaded scene with a manager.
  ParticleManager& manager() { return *ParticleManager::Instance(); }
  // Counts root objects of the persistent scene. Tests take it before and after a call to see
  // whether objects were left behind.
  std::size_t keptObjects() { return app->scenes().persistent().roots().size(); }

  // Clears `cells` with `pool` and runs `frames` frames: burst index -> frame it played in
  // (0: inside the call). A burst that plays twice fails the test.
  std::map<int, int> Clear(const std::vector<Vector3>& cells, int pool, int frames = 30) {
    // Burst indexes are positions in the pool, not in `cells`. With eight cells in one line the
    // last burst plays in frame 14, so the default of 30 frames also catches a late second play.
    std::map<int, int> played;
    auto record = [&](int frame) {
      const std::vector<ParticlePlayer*>& list = manager().GetPool(pool);
      for (std::size_t k = 0; k < list.size(); ++k) {
        if (!test::PlayedNow(*list[k])) continue;
        // A repeat fails the test but does not end the run; the map then holds the later frame.
        EXPECT_EQ(played.count(static_cast<int>(k)), 0u) << "burst " << k << " played twice";
        played[static_cast<int>(k)] = frame;
      }
    };
    // Recording before the first step is what separates a burst played inside the call (frame 0)
    // from one played by the first frame.
    manager().DestroyPentominoParticle(cells, pool);
    record(0);
    for (int f = 1; f <= frames; ++f) {
      app->Step(kDt);
      record(f);
    }
    return played;
  }

  static std::vector<Vector3> Row(int r) {
    std::vector<Vector3> cells;
    for (int c = 0; c < 8; ++c) cells.push_back({static_cast<float>(c), static_cast<float>(r), 0});
    return cells;
  }
  // Column 2 bottom to top, then row 5 left to right without the shared cell.
  static std::vector<Vector3> ColumnAndRow() {
    // The column takes indexes 0 to 7 and the row 8 to 14, 15 cells in all. The shared cell (2, 5)
    // appears once, at index 5.
    std::vector<Vector3> cells;
    for (int r = 0; r < 8; ++r) cells.push_back({2, static_cast<float>(r), 0});
    for (int c = 0; c < 8; ++c)
      if (c != 2) cells.push_back({static_cast<float>(c), 5, 0});
    return cells;
  }

  ::test::TempFolder dataDir;
  // Declared after dataDir, so it is destroyed first and the folder still exists while the App
  // shuts down.
  std::unique_ptr<engine::App> app;
  nlohmann::json look;
  // Not owned: the objects belong to the persistent scene. The index is the pool number, and each
  // load of the scene replaces the list.
  std::vector<const ParticlePlayer*> templates;
  // The managers of the latest load in creation order, including those that gave way to an earlier
  // instance.
  std::vector<ParticleManager*> made;
};

TEST_F(ParticleManagerTest, LineOfEightBurstsInOrderOneGapApart) {
  Load();
  const std::vector<Vector3> cells = Row(3);
  const std::map<int, int> played = Clear(cells, 2);
  ASSERT_EQ(played.size(), 8u);
  // A gap of 0.025 s is two frames of 0.0125 s, so burst 0 plays in frame 0, burst 1 in frame 2
  // and burst 7 in frame 14.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(played.at(k), 2 * k) << "burst " << k;
  const std::vector<ParticlePlayer*>& pool = manager().GetPool(2);
  ASSERT_EQ(pool.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    const Vector3 at = pool[static_cast<std::size_t>(k)]->transform().position();
    EXPECT_FLOAT_EQ(at.x, cells[static_cast<std::size_t>(k)].x);
    EXPECT_FLOAT_EQ(at.y, 3);
    EXPECT_FLOAT_EQ(at.z, 1) << "bursts play in front of the board";
  }
  EXPECT_TRUE(manager().GetPool(0).empty());
}

TEST_F(ParticleManagerTest, BurstsWaitingTheirTurnAreParked) {
  Load();
  // Called directly rather than through Clear, so that no frame passes before the positions are
  // read.
  manager().DestroyPentominoParticle(Row(0), 4);
  const std::vector<ParticlePlayer*>& pool = manager().GetPool(4);
  ASSERT_EQ(pool.size(), 8u);
  EXPECT_TRUE(test::PlayedNow(*pool[0])) << "the first burst plays inside the call";
  for (std::size_t k = 1; k < pool.size(); ++k) {
    const Vector3 at = pool[k]->transform().position();
    EXPECT_EQ(at, Vector3(-1000, -1000, 1)) << "burst " << k;
    EXPECT_FALSE(test::PlayedNow(*pool[k]));
  }
}

TEST_F(ParticleManagerTest, ColumnAndRowRunAsTwoLinesSideBySide) {
  Load();
  const std::map<int, int> played = Clear(ColumnAndRow(), 0);
  ASSERT_EQ(played.size(), 15u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(played.at(i), 2 * i) << "first line, burst " << i;
  // The second line starts in the same frame as the first instead of queueing behind it: burst 8
  // plays in frame 0 and burst 14 in frame 12.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(played.at(8 + i), 2 * i) << "second line, burst " << i;
}

TEST_F(ParticleManagerTest, LaterSmallerClearingReusesThePoolAndClonesNothing) {
  Load();
  Clear(ColumnAndRow(), 5);
  // A copy on purpose: GetPool returns a reference, and comparing that with itself later would
  // prove nothing.
  const std::vector<ParticlePlayer*> before = manager().GetPool(5);
  const std::size_t objects = keptObjects();

  const std::map<int, int> played = Clear(Row(6), 5);
  EXPECT_EQ(keptObjects(), objects);
  EXPECT_EQ(manager().GetPool(5), before);
  ASSERT_EQ(played.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(played.at(k), 2 * k) << "the first bursts of the pool, in order";
}

TEST_F(ParticleManagerTest, EachColourHasItsOwnPoolAndTemplate) {
  Load();
  Clear(Row(0), 1, 20);
  Clear(Row(1), 3, 20);
  ASSERT_EQ(manager().GetPool(1).size(), 8u);
  ASSERT_EQ(manager().GetPool(3).size(), 8u);
  // The sparkles' tint follows the template's colour.
  const auto tint = [](const ParticlePlayer& p) { return test::Named(p, "Sparkles").startColor(); };
  EXPECT_EQ(tint(*manager().GetPool(1)[0]), tint(*templates[1]));
  EXPECT_EQ(tint(*manager().GetPool(3)[0]), tint(*templates[3]));
  // Guards the two checks above: if both templates had the same tint, they would pass even with
  // the wrong template.
  EXPECT_NE(tint(*templates[1]), tint(*templates[3]));
}

TEST_F(ParticleManagerTest, NoCellsNoBursts) {
  Load();
  const std::size_t objects = keptObjects();
  EXPECT_TRUE(Clear({}, 2, 4).empty());
  EXPECT_EQ(keptObjects(), objects);
}

TEST_F(ParticleManagerTest, PoolNumbersOutsideOneToFiveMeanPoolZero) {
  Load();
  ParticleManager& m = manager();
  const std::vector<std::pair<int, std::vector<ParticlePlayer*>*>> cases = {
      {-1, &m.particlePool0}, {0, &m.particlePool0}, {1, &m.particlePool1}, {2, &m.particlePool2},
      {3, &m.particlePool3},  {4, &m.particlePool4}, {5, &m.particlePool5}, {6, &m.particlePool0}};
  // Compares addresses, not contents, since the pools are all empty here and would be equal by
  // value.
  for (const auto& [pool, list] : cases) EXPECT_EQ(&m.GetPool(pool), list) << "pool " << pool;
}

TEST_F(ParticleManagerTest, ShortPoolGrowsByTheBurstItPlays) {
  Load();
  manager().ClearPieceFXAt(1, 2, 1, 0, 3);
  ASSERT_EQ(manager().GetPool(3).size(), 1u);
  ParticlePlayer* first = manager().GetPool(3)[0];
  EXPECT_TRUE(test::PlayedNow(*first));
  EXPECT_EQ(first->transform().position(), Vector3(1, 2, 1));
  // A frame passes so that the PlayedNow check below can only be met by the second call.
  app->Step(kDt);
  manager().ClearPieceFXAt(4, 4, 1, 1, 3);  // count 1 of a pool of 1: burst 1 mod 1 again
  EXPECT_EQ(manager().GetPool(3).size(), 1u);
  EXPECT_TRUE(test::PlayedNow(*first));
  EXPECT_EQ(first->transform().position(), Vector3(4, 4, 1));
}

TEST_F(ParticleManagerTest, SingleBurstsTakeTheTemplatesInTurnThenReusePoolZero) {
  Load();
  const auto tint = [](const ParticlePlayer& p) { return test::Named(p, "Sparkles").startColor(); };
  manager().ClearPieceFXAt(0, 0, 1, 1);
  // The burst number 5 only says that the pool of one is too short. The template comes from the
  // running turn, hence templates[2] and not templates[5].
  manager().ClearPieceFXAt(1, 0, 1, 5);
  ASSERT_EQ(manager().particlePool0.size(), 2u);
  EXPECT_EQ(tint(*manager().particlePool0[0]), tint(*templates[1]));
  EXPECT_EQ(tint(*manager().particlePool0[1]), tint(*templates[2]));
  manager().ClearPieceFXAt(7, 7, 1, 2);  // 2 mod 2
  EXPECT_EQ(manager().particlePool0.size(), 2u);
  EXPECT_EQ(manager().particlePool0[0]->transform().position(), Vector3(7, 7, 1));
  // The reuse just before took no turn, so the next new burst gets templates[3].
  manager().ClearPieceFXAt(8, 8, 1, 3);  // more than it holds: a third template
  ASSERT_EQ(manager().particlePool0.size(), 3u);
  EXPECT_EQ(tint(*manager().particlePool0[2]), tint(*templates[3]));
}

TEST_F(ParticleManagerTest, HelpBurstIsGoneAtTheEndOfTheFrame) {
  Load();
  const std::size_t objects = keptObjects();
  manager().ClearPieceFXAtForHelp(3, 3, 1);
  app->Step(kDt);
  EXPECT_EQ(keptObjects(), objects);
}

TEST_F(ParticleManagerTest, SingleFileVariantPacesByTheNumberOfCells) {
  Load();
  struct Case {
    int cells;
    int framesApart;
  };
  constexpr float dt = 0.005f;  // 0.015 s = 3 frames, 0.01 s = 2, 0.005 s = 1
  for (const Case c : {Case{8, 3}, Case{16, 2}, Case{20, 3}, Case{24, 1}, Case{32, 1}}) {
    // The cells share one position because only their number affects what is checked here.
    std::vector<Vector3> cells(static_cast<std::size_t>(c.cells), Vector3{0, 0, 0});
    manager().StartRoutine(manager().DoDestroyPentominoParticleV0(cells, 0));
    int lastFrame = 0, plays = 1;  // the first inside the start
    // The widest gap is three frames, so 20 cells end at frame 3 * 19 = 57, well within the 80
    // stepped. The rest would reveal extra plays.
    for (int f = 1; f <= 4 * c.cells; ++f) {
      app->Step(dt);
      for (ParticlePlayer* b : manager().GetPool(0))
        if (test::PlayedNow(*b)) {
          // Two bursts in one frame would fail too, as the second would give a gap of 0.
          EXPECT_EQ(f - lastFrame, c.framesApart) << c.cells << " cells";
          lastFrame = f;
          ++plays;
        }
    }
    EXPECT_EQ(plays, c.cells);
  }
}

TEST_F(ParticleManagerTest, SecondManagerDestroysItselfAndTheFirstOutlivesReloads) {
  Load(2);
  // Held in a local because the reload below clears `made` and fills it with the new manager.
  ParticleManager* first = made[0];
  EXPECT_EQ(ParticleManager::Instance(), first);
  EXPECT_TRUE(made[1]->gameObject().isDestroyed());
  EXPECT_EQ(&first->gameObject().scene(), &app->scenes().persistent());

  app->scenes().Load("Game");  // the game scene again: its new manager gives way
  app->Step(kDt);
  EXPECT_EQ(ParticleManager::Instance(), first);
  // The first manager still clones from the templates of the first load, which works because they
  // were built in the persistent scene.
  EXPECT_EQ(Clear(Row(2), 0).size(), 8u);
}

}  // namespace
}  // namespace octile
