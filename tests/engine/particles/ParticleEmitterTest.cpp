/*
 * Checks the life of particles from burst to disappearance, and how they are drawn. Play adds a
 * burst to those already alive, each frame ages and moves them, and they go when their lifetime
 * ends or when Stop, deactivation or a full emitter removes them. Most tests read the particle
 * list directly after a known number of frames. The last ones draw a single particle and look at
 * the captured pixels.
 */
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ManualApp.h"
#include "engine/core/Math.h"
#include "engine/core/VectorNear.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTestApp.h"
#include "support/CaseName.h"

namespace {

using engine::Color;
using engine::ParticleEmitter;

// The same as the default step of ManualApp, so ages and frame counts can be worked out from it.
constexpr float kDt = 1.0f / 60;

// Equal minimum and maximum leave nothing to chance: particles do not move by themselves and live
// equally long.
ParticleEmitter::Settings Still(float lifetime) {
  ParticleEmitter::Settings s;
  s.lifetimeMin = s.lifetimeMax = lifetime;
  s.speedMin = s.speedMax = 0;
  return s;
}

class ParticleEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene owns the emitter. It is running once Load returns, so tests can call Play at once.
    t.Load("P", [&](engine::Scene& s) { emitter = s.CreateObject("fx")->AddComponent<ParticleEmitter>(); });
  }
  test::ManualApp t;
  ParticleEmitter* emitter = nullptr;
};

struct LifetimeCase {
  const char* name;
  float min, max;
  friend std::ostream& operator<<(std::ostream& os, const LifetimeCase& c) { return os << c.name; }
};

// WithParamInterface and not TestWithParam, which would bring in a second Test base beside the
// fixture's.
class ParticleLifetimeTest : public ParticleEmitterTest, public ::testing::WithParamInterface<LifetimeCase> {};

// Lifetimes are whole numbers of frames: the last particle goes on the frame its lifetime ends.
TEST_P(ParticleLifetimeTest, ABurstLivesUntilItsLongestLifetime) {
  const float min = GetParam().min, max = GetParam().max;
  emitter->settings().burstCount = 24;
  emitter->settings().lifetimeMin = min;
  emitter->settings().lifetimeMax = max;
  emitter->Play();
  ASSERT_EQ(emitter->particleCount(), 24);
  EXPECT_TRUE(emitter->isPlaying());
  for (const auto& p : emitter->particles()) {
    EXPECT_GE(p.lifetime, min);
    EXPECT_LE(p.lifetime, max);
  }
  // Rounded, because a float quotient can fall just under the whole number and a plain cast would
  // lose a frame. Half a second to one second gives 30 and 60.
  const int shortest = static_cast<int>(std::lround(min / kDt)), longest = static_cast<int>(std::lround(max / kDt));
  // One frame before the shortest possible lifetime ends, so none may be gone.
  t.Step(shortest - 1);
  EXPECT_EQ(emitter->particleCount(), 24);
  // Brings the total to exactly `longest` frames: 29 + 31 = 60 for half to one second.
  t.Step(longest - shortest + 1);
  EXPECT_EQ(emitter->particleCount(), 0);
  EXPECT_FALSE(emitter->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, ParticleLifetimeTest,
                         ::testing::Values(LifetimeCase{"one for all", 0.5f, 0.5f},
                                           LifetimeCase{"half to one second", 0.5f, 1.0f},
                                           LifetimeCase{"tenth to two seconds", 0.1f, 2.0f}),
                         test::ByName);

TEST_F(ParticleEmitterTest, GravityPullsDown) {
  // A lifetime far beyond the 30 frames below, so that the loop has particles to check.
  emitter->settings() = Still(5);
  emitter->settings().burstCount = 3;
  emitter->settings().gravity = 10;
  emitter->transform().SetPosition({1, 2, 0});
  emitter->Play();
  t.Step(30);
  for (const auto& p : emitter->particles()) {
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-6f);
    // Half a second of fall is 1.25 units. Stepping differs from the formula by about g * t * dt /
    // 2 = 10 * 0.5 / 60 / 2 = 0.042, hence the wide tolerance.
    EXPECT_NEAR(p.position.y, 2.0f - 0.5f * 10 * 0.25f, 0.05f);  // h = g t^2 / 2, stepped
  }
}

TEST_F(ParticleEmitterTest, StopClearsEveryParticle) {
  // Two bursts, so that Stop has to clear more than the latest one.
  emitter->Play();
  emitter->Play();
  emitter->Stop();
  EXPECT_FALSE(emitter->isPlaying());
  EXPECT_TRUE(emitter->particles().empty());
  t.Step();
  EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleEmitterTest, ColourAndSizeAtHalfLife) {
  auto& s = emitter->settings();
  // `s` refers to the emitter's own settings, so this replaces them all and the lines below adjust
  // them.
  s = Still(1);
  s.sizeMin = s.sizeMax = 0.4f;
  s.sizeStart = 1;
  s.sizeEnd = 0;
  s.colorStart = Color(1, 1, 1, 1);
  s.colorEnd = Color(0, 0, 1, 0);
  emitter->SetStartColor(Color(1, 0.5f, 1, 1));
  emitter->Play();
  // Half of the one second lifetime. The colour is halfway, (0.5, 0.5, 1, 0.5), times the start
  // colour, which halves green again to 0.25. The size is 0.4 * 0.5 = 0.2.
  t.Step(30);
  ASSERT_TRUE(emitter->isPlaying());
  const auto& p = emitter->particles()[0];
  const Color c = emitter->ColorOf(p);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_NEAR(c.b, 1.0f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_NEAR(emitter->SizeOf(p), 0.2f, 1e-4f);
}

TEST_F(ParticleEmitterTest, TheStartColourBelongsToEachBurst) {
  emitter->settings().burstCount = 2;
  // Just enough for both bursts; with less room the red particles would be pushed out by the blue
  // ones.
  emitter->settings().capacity = 4;
  emitter->SetStartColor(Color(1, 0, 0));
  emitter->Play();
  // The tint is stored in each particle at its birth, so this must not recolour the first burst.
  emitter->SetStartColor(Color(0, 0, 1));
  emitter->Play();
  int red = 0, blue = 0;
  for (const auto& p : emitter->particles()) {
    red += p.tint == Color(1, 0, 0) ? 1 : 0;
    blue += p.tint == Color(0, 0, 1) ? 1 : 0;
  }
  EXPECT_EQ(red, 2);
  EXPECT_EQ(blue, 2);
}

struct ConeCase {
  const char* name;
  // `angle` is the full width of the cone, so a particle may be off by half of it to either side.
  float direction, angle;  // degrees, anticlockwise from +x
  friend std::ostream& operator<<(std::ostream& os, const ConeCase& c) { return os << c.name; }
};

class ParticleConeTest : public ParticleEmitterTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(ParticleConeTest, DirectionsStayInTheCone) {
  auto& s = emitter->settings();
  s.burstCount = 50;
  s.speedMin = 2;
  s.speedMax = 3;
  s.coneDirection = GetParam().direction;
  s.coneAngle = GetParam().angle;
  emitter->Play();
  for (const auto& p : emitter->particles()) {
    const float speed = p.velocity.Length();
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 3 + 1e-4f);
    const float heading = std::atan2(p.velocity.y, p.velocity.x) * engine::Mathf::Rad2Deg;
    // Takes the difference the short way round. For direction 45 and heading -170 the plain
    // difference is -215, which becomes 145 and is within the 180 allowed by a full circle.
    const float off = std::remainder(heading - GetParam().direction, 360.0f);
    EXPECT_LE(std::fabs(off), GetParam().angle / 2 + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cones, ParticleConeTest,
                         ::testing::Values(ConeCase{"straight up", 90, 0}, ConeCase{"right, quarter turn wide", 0, 90},
                                           ConeCase{"down left, narrow", -135, 30}, ConeCase{"full circle", 45, 360}),
                         test::ByName);

TEST_F(ParticleEmitterTest, ADiscSpreadsTheBirthplaces) {
  emitter->settings().radius = 0.5f;
  emitter->settings().burstCount = 40;
  emitter->transform().SetPosition({3, 0, 0});
  // No frame is stepped, so the positions read below are the birthplaces.
  emitter->Play();
  float farthest = 0;
  for (const auto& p : emitter->particles()) {
    const float d = engine::Vector3::Distance(p.position, {3, 0, 0});
    EXPECT_LE(d, 0.5f + 1e-5f);
    farthest = std::max(farthest, d);
  }
  // Guards against all particles being born at the centre, which the upper bound alone would
  // accept.
  EXPECT_GT(farthest, 0.1f);
}

class ParticleSpaceTest : public ParticleEmitterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ParticleSpaceTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  emitter->settings() = Still(5);
  emitter->settings().worldSpace = GetParam();
  emitter->transform().SetPosition({1, 1, 0});
  emitter->Play();
  // Moved after the burst: a world space particle keeps its place, a local one goes along with the
  // emitter.
  emitter->transform().SetPosition({4, 1, 0});
  const engine::Vector3 expected = GetParam() ? engine::Vector3{1, 1, 0} : engine::Vector3{4, 1, 0};
  EXPECT_TRUE(test::VectorNear(emitter->WorldPositionOf(emitter->particles()[0]), expected));
}

INSTANTIATE_TEST_SUITE_P(WorldAndLocal, ParticleSpaceTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "World" : "Local"; });

TEST_F(ParticleEmitterTest, WhenFullTheOldestParticlesMakeRoom) {
  emitter->settings() = Still(5);
  emitter->settings().burstCount = 3;
  emitter->settings().capacity = 4;
  emitter->Play();
  // Gives the first burst an age, so that the newborn can be told apart by an age of exactly 0.
  t.Step(10);
  emitter->Play();
  ASSERT_EQ(emitter->particleCount(), 4);
  int newborn = 0;
  for (const auto& p : emitter->particles()) newborn += p.age == 0 ? 1 : 0;
  // 3 + 3 is two more than the capacity, so two old particles go and one stays beside the new
  // burst.
  EXPECT_EQ(newborn, 3);
}

// Plays its emitter in its Update, before or after the emitter's own Update in the frame.
class BurstOnUpdate : public engine::ComponentT<BurstOnUpdate> {
 public:
  // Not owned. It has to be set before the first frame, as Update uses it unchecked.
  ParticleEmitter* emitter = nullptr;
  void Update() override { emitter->Play(); }
};

class ParticleFrameOrderTest : public ::testing::TestWithParam<bool> {};

// Objects update in the order they were created, so the parameter decides whether the emitter's
// Update comes before or after the burst. The age must be the same either way; otherwise a burst's
// first frame would depend on the order of objects.
TEST_P(ParticleFrameOrderTest, ABurstStartsMovingInTheNextFrame) {
  test::ManualApp t;
  ParticleEmitter* emitter = nullptr;
  BurstOnUpdate* trigger = nullptr;
  t.Load("P", [&](engine::Scene& s) {
    engine::GameObject* first = s.CreateObject("first");
    engine::GameObject* second = s.CreateObject("second");
    emitter = (GetParam() ? first : second)->AddComponent<ParticleEmitter>(Still(1));
    trigger = (GetParam() ? second : first)->AddComponent<BurstOnUpdate>();
    trigger->emitter = emitter;
  });
  t.Step();
  // Otherwise the next frame would add another burst, whose particles of age 0 would fail the last
  // check.
  trigger->SetEnabled(false);
  for (const auto& p : emitter->particles()) EXPECT_EQ(p.age, 0);
  t.Step();
  for (const auto& p : emitter->particles()) EXPECT_NEAR(p.age, kDt, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(EmitterFirstAndLast, ParticleFrameOrderTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "EmitterFirst" : "EmitterLast"; });

TEST_F(ParticleEmitterTest, ACloneCopiesTheSettingsNotTheParticles) {
  emitter->settings().burstCount = 7;
  emitter->settings().sortingOrder = 12;
  emitter->SetStartColor(Color(0, 1, 0));
  emitter->Play();
  engine::GameObject* copy = emitter->gameObject().scene().Instantiate(emitter->gameObject());
  auto* clone = copy->GetComponent<ParticleEmitter>();
  EXPECT_FALSE(clone->isPlaying());
  EXPECT_EQ(clone->settings().burstCount, 7);
  // The sorting order is read through the component, which takes it from the copied settings.
  EXPECT_EQ(clone->sortingOrder(), 12);
  EXPECT_EQ(clone->startColor(), Color(0, 1, 0));
  clone->Play();
  EXPECT_EQ(clone->particleCount(), 7);
  // Playing the clone leaves the source's particles alone: the two share no list.
  EXPECT_EQ(emitter->particleCount(), 7);
}

TEST_F(ParticleEmitterTest, DeactivatingClearsAndPlayOnAwakeBurstsOnReturn) {
  emitter->Play();
  emitter->gameObject().SetActive(false);
  EXPECT_FALSE(emitter->isPlaying());
  emitter->gameObject().SetActive(true);
  // Coming back neither restores the old particles nor starts new ones while playOnAwake is off.
  EXPECT_FALSE(emitter->isPlaying());
  emitter->gameObject().SetActive(false);
  emitter->settings().playOnAwake = true;
  emitter->gameObject().SetActive(true);
  // The burst comes each time the object is activated, not only at its first waking. 10 is the
  // default burst count, which this test leaves as it is.
  EXPECT_EQ(emitter->particleCount(), 10);
}

// One red particle of `size` units (8 px a unit, on 64 x 64 px) at world x `x`, drawn once.
ParticleEmitter* DrawOneParticle(test::RenderTestApp& t, float size, float x) {
  // Written before the scene is loaded, since the builder loads the sprite from it. 8 px at 8 px a
  // unit make the sprite one unit wide, so a particle's size is its width in units.
  t.WriteSheet("dot", engine::Image(8, 8, Color::White()), R"({"pixelsPerUnit": 8})");
  ParticleEmitter* emitter = nullptr;
  t.Load([&](engine::Scene& s) {
    auto* cam = s.CreateObject("cam")->AddComponent<engine::Camera>();
    // The size is half the visible height: 8 units on 64 px.
    cam->SetOrthographicSize(4);  // 8 px a unit on 64 px
    cam->SetBackgroundColor(Color::Black());
    auto burst = Still(5);
    burst.burstCount = 1;
    burst.sizeMin = burst.sizeMax = size;
    // The step that draws the particle also ages it, so the end values are set to keep its size
    // and colour steady.
    burst.sizeEnd = 1;
    burst.colorEnd = burst.colorStart;
    emitter = s.CreateObject("fx")->AddComponent<ParticleEmitter>(burst);
    emitter->SetSprite(&t.graphics().LoadSprite("sprites/dot"));
    emitter->transform().SetPosition({x, 0, 0});
  });
  // Before Play, because a burst takes its tint when it is born.
  emitter->SetStartColor(Color(1, 0, 0));
  emitter->Play();
  t.app->Step(kDt);
  // Belongs to the scene in `t`, so it is valid only as long as that app.
  return emitter;
}

// Drawn through the camera as sprites of the particle's size and colour.
TEST(ParticleEmitterDrawTest, DrawsEachParticleAsATintedSprite) {
  test::RenderTestApp t;
  ParticleEmitter* emitter = DrawOneParticle(t, 2, -2);  // 16 px across, 16 px left of the centre
  engine::Image frame = t.graphics().Capture();
  // The particle is centred at 32 - 16 = 16 and covers 8 to 24 across, so the first pixel is at
  // its middle and the second well clear of it.
  const Color inside = frame.GetPixel(16, 32), outside = frame.GetPixel(40, 32);
  EXPECT_NEAR(inside.r, 1, 0.02f);
  // The sprite is white, so missing green shows that the tint was applied.
  EXPECT_NEAR(inside.g, 0, 0.02f);
  EXPECT_NEAR(outside.r, 0, 0.02f);
  emitter->Stop();
  // The captured image changes only when a frame is drawn again.
  t.app->Step(kDt);
  EXPECT_NEAR(t.graphics().Capture().GetPixel(16, 32).r, 0, 0.02f);
}

// A particle is a square at whole pixels wherever it is and whatever its size, so that its
// drawn sizes come back (each is a pre-scaled copy): rounding each edge on its own would make
// some 11 x 12.
TEST(ParticleEmitterDrawTest, EachParticleIsASquareAtWholePixels) {
  // The first case shows the trouble: 11.25 px around 16.5 has edges 10.875 and 22.125, which
  // round to 11 px across, but around 32 they are 26.375 and 37.625, which round to 12 px down.
  const struct { float sidePx, centreX; } cases[] = {{11.25f, 16.5f}, {10.6f, 16.25f}, {9.5f, 17.75f}, {12.4f, 16.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sidePx);
    test::RenderTestApp t;
    // From pixels to world units: 8 px a unit, with the world's origin at pixel 32.
    DrawOneParticle(t, c.sidePx / 8, (c.centreX - 32) / 8);
    const engine::Image frame = t.graphics().Capture();
    // Starts inside out, so the first red pixel sets all four. If nothing is drawn the side comes
    // out as -64 and the test fails.
    int left = 64, right = -1, top = 64, bottom = -1;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (frame.GetPixel(x, y).r > 0.5f) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // The side is rounded on its own, wherever the centre lies: 10.6 gives 11, and 9.5 gives 10
    // because lround takes halves away from zero.
    const int side = static_cast<int>(std::lround(c.sidePx));
    EXPECT_EQ(right - left + 1, side);
    EXPECT_EQ(bottom - top + 1, side);
  }
}

}  // namespace
