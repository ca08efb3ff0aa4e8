// The animated widgets on the manual clock (1/16 s frames): wobble, scale-up, spread, pulse,
// pop, blink and spinners, frame by frame where the timing is the point.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetScene.h"
#include "game/presentation/CupShaker.h"
#include "game/presentation/OnChangeScale.h"
#include "game/presentation/RotateY.h"
#include "game/presentation/RotateZ.h"
#include "game/presentation/ScaleInOut.h"
#include "game/presentation/UILightRepeat.h"
#include "game/presentation/UIShaker.h"
#include "game/presentation/UISpread.h"

namespace octile {
namespace {

using test::WidgetScene;

float AngleZ(const WidgetScene& s) { return s.widget->transform().eulerAngles().z; }

UIShaker* AddShaker(engine::GameObject& o) {
  auto* shaker = o.AddComponent<UIShaker>();
  shaker->duration = 1;
  shaker->fromAngle = 10;
  shaker->toAngle = -10;
  shaker->delay = 0.5f;
  return shaker;
}

TEST(UIShaker, WobblesOutBackAndHomeThenRests) {
  UIShaker* shaker = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    o.transform().SetLocalEulerAngles({0, 0, 33});
    shaker = AddShaker(o);
  });
  EXPECT_FLOAT_EQ(AngleZ(s), 0);  // enabled: back to no turn, first pass at frame time 0
  // z after frame n: 0 -> 10 over 4 frames, -> -10 over 8, -> 0 over 4, a rest of 8 frames.
  const std::vector<std::pair<int, float>> expected = {{1, 2.5f}, {4, 10}, {5, 7.5f},  {12, -10}, {13, -7.5f},
                                                       {16, 0},   {24, 0}, {25, 2.5f}, {28, 10},  {41, 0}};
  int frame = 0;
  for (const auto& [at, z] : expected) {
    s.Step(at - frame);
    frame = at;
    EXPECT_NEAR(AngleZ(s), z, 1e-4f) << "frame " << at;
  }
}

TEST(UIShaker, PauseLetsTheWobbleFinishAndStartsNoOtherUntilResume) {
  UIShaker* shaker = nullptr;
  WidgetScene s([&](engine::GameObject& o) { shaker = AddShaker(o); });
  s.Step(6);
  shaker->Pause();
  s.Step(10);
  EXPECT_NEAR(AngleZ(s), 0, 1e-4f);  // frame 16: the wobble under way ended at home
  for (int i = 0; i < 30; ++i) {
    s.Step();
    EXPECT_NEAR(AngleZ(s), 0, 1e-4f);
  }
  shaker->Resume();
  s.Step(9);  // the rest under way ends first
  EXPECT_GT(AngleZ(s), 0);
}

TEST(UIShaker, ResetRestoresTheSceneValuesOnlyWhenTheyHadADelay) {
  struct Case {
    const char* name;
    float duration, delay;
    bool restored;
  } cases[] = {{"scene values", 1, 0.5f, true}, {"scene delay 0", 1, 0, false}, {"scene duration 0", 0, 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIShaker* shaker = nullptr;
    WidgetScene s([&](engine::GameObject& o) {
      shaker = AddShaker(o);
      shaker->duration = c.duration;
      shaker->delay = c.delay;
    });
    s.Step();  // Start keeps the scene values
    shaker->ShakeVibrate(0.2f, 30, -30);
    EXPECT_EQ(shaker->delay, 0);
    shaker->Reset();
    EXPECT_EQ(shaker->duration, c.restored ? c.duration : 0.2f);
    EXPECT_EQ(shaker->fromAngle, c.restored ? 10 : 30);
    EXPECT_EQ(shaker->toAngle, c.restored ? -10 : -30);
    EXPECT_EQ(shaker->delay, c.restored ? c.delay : 0);
  }
}

TEST(CupShaker, GrowsTowardsItsScaleClosingTheGapEachFrameWithZScaleZero) {
  CupShaker* cup = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    cup = o.AddComponent<CupShaker>();
    cup->rec = o.GetComponent<engine::ui::RectTransform>();
    cup->durationMove = 0.25f;
    cup->scale = 2;
  });
  EXPECT_EQ(s.scale(), engine::Vector3(1, 1, 0));  // on enable
  s.Step();
  s.widget->transform().SetLocalScale({5, 5, 5});
  cup->StartShake();  // restarts from (1, 1, 0); the first pass is in the call
  // t = 0.25, 0.5, 0.75, 1 of the gap left: 1.25, 1.625, 1.90625, then exactly 2.
  for (float x : {1.25f, 1.625f, 1.90625f, 2.0f}) {
    EXPECT_FLOAT_EQ(s.scale().x, x);
    EXPECT_FLOAT_EQ(s.scale().y, x);
    EXPECT_EQ(s.scale().z, 0);
    s.Step();
  }
  EXPECT_FLOAT_EQ(s.scale().x, 2);
  s.widget->SetActive(false);
  s.widget->SetActive(true);
  EXPECT_EQ(s.scale(), engine::Vector3(1, 1, 0));
}

UISpread* AddSpread(engine::GameObject& o) {
  auto* spread = o.AddComponent<UISpread>();
  spread->Duration = 0.25f;
  spread->fromScale = 1;
  spread->toScale = 2;
  spread->fromOpacity = 1;
  spread->toOpacity = 0;
  spread->repeating = true;
  return spread;
}

TEST(UISpread, RepeatsBackAndForthFromTheSecondFrameAndResetsFromTheLastCycle) {
  UISpread* spread = nullptr;
  WidgetScene s([&](engine::GameObject& o) { spread = AddSpread(o); });
  s.Step();  // Start, and the start delay (0) ends: no animation yet
  EXPECT_FLOAT_EQ(s.alpha(), 1);
  EXPECT_FLOAT_EQ(s.scale().x, 1);
  for (float a : {0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f}) {
    s.Step();
    EXPECT_FLOAT_EQ(s.alpha(), a);
  }
  s.Step(3);  // 13 frames: three cycles, the last one from 1 to 0
  EXPECT_FLOAT_EQ(s.alpha(), 0);
  EXPECT_FLOAT_EQ(s.scale().x, 2);
  spread->Reset();  // after an odd number of cycles
  EXPECT_FLOAT_EQ(s.alpha(), 0);
  EXPECT_FLOAT_EQ(s.scale().x, 1);
  s.Step(2);
  EXPECT_FLOAT_EQ(s.alpha(), 0.25f);
  EXPECT_FLOAT_EQ(s.scale().x, 1.25f);
}

TEST(UISpread, WaitsItsStartDelayEndsWhenDoneAndFreezesOnStop) {
  UISpread* spread = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    spread = AddSpread(o);
    spread->repeating = false;
    spread->delayStart = 0.25f;
  });
  s.Step(4);  // the delay ends in frame 4, which does not animate
  EXPECT_FLOAT_EQ(s.alpha(), 1);
  s.Step(4);
  EXPECT_FLOAT_EQ(s.alpha(), 0);
  EXPECT_TRUE(spread->DoneAnimate());
  s.Step(3);
  EXPECT_FLOAT_EQ(s.alpha(), 0);
  EXPECT_FLOAT_EQ(s.scale().x, 2);

  spread->Reset();
  s.Step(6);
  spread->StopAction();
  const float frozen = s.alpha();
  s.Step(4);
  EXPECT_FLOAT_EQ(s.alpha(), frozen);
  EXPECT_FLOAT_EQ(frozen, 0.5f);
}

TEST(ScaleInOut, HoldsTheFarScaleOneFrameLongerThanTheNearOne) {
  ScaleInOut* pulse = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    pulse = o.AddComponent<ScaleInOut>();
    pulse->to = {2, 2, 2};
    pulse->duration = 0.25f;
  });
  s.Step();
  pulse->StartAnim();
  std::vector<float> xs = {s.scale().x};
  for (int i = 0; i < 12; ++i) {
    s.Step();
    xs.push_back(s.scale().x);
  }
  const std::vector<float> expected = {1.25f, 1.5f, 1.75f, 2, 2, 2, 1.75f, 1.5f, 1.25f, 1, 1, 1.25f, 1.5f};
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], expected[i]) << "pass " << i;
}

TEST(OnChangeScale, PopsOutAndBackAndAChangeMidwayRestartsFromTheScaleReached) {
  OnChangeScale* pop = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    pop = o.AddComponent<OnChangeScale>();
    pop->duration = 0.25f;
    pop->f = 2;
  });
  s.Step();
  pop->OnChange();
  EXPECT_FLOAT_EQ(s.scale().x, 1.25f);
  s.Step();
  EXPECT_FLOAT_EQ(s.scale().x, 1.625f);
  s.Step();
  const float reached = 1.90625f;
  EXPECT_FLOAT_EQ(s.scale().x, reached);

  pop->OnChange();  // the running pop stops; a new one goes on from here
  EXPECT_FLOAT_EQ(s.scale().x, reached + (2 - reached) * 0.25f);
  s.Step(20);
  EXPECT_EQ(s.scale(), engine::Vector3(1, 1, 1));
  // One pop only: after the restart's own length (4 + 1 + 1 + 4 passes) nothing moves.
  const float settled = s.scale().x;
  s.Step(5);
  EXPECT_EQ(s.scale().x, settled);
}

TEST(OnChangeScale, EndsExactlyOnItsStartScale) {
  OnChangeScale* pop = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    o.transform().SetLocalScale({0.8f, 0.8f, 1});
    pop = o.AddComponent<OnChangeScale>();
    pop->duration = 0.1f;  // not a whole number of frames
    pop->f = 1.3f;
  });
  s.Step();
  pop->OnChange();
  s.Step();
  EXPECT_FLOAT_EQ(s.scale().x, 0.8f * 1.3f);  // the first half's last pass lands on from x f
  s.Step(10);
  EXPECT_EQ(s.scale(), engine::Vector3(0.8f, 0.8f, 1));
}

TEST(UILightRepeat, BlinksAfterItsStartDelayAndStartsOnlyOnce) {
  WidgetScene s([&](engine::GameObject& o) {
    auto* blink = o.AddComponent<UILightRepeat>();
    blink->delayStart = 0.125f;
    blink->liveTime = 0.25f;
    blink->delayLoop = 0.125f;
  });
  // Frame 1 switches off and waits 2 frames; then on for 4, off for 2, and so on.
  const bool expected[] = {false, false, true, true, true, true, false, false, true, true, true, true, false};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    s.Step();
    EXPECT_EQ(s.image->enabled(), expected[i]) << "frame " << i + 1;
  }
  s.widget->SetActive(false);
  s.widget->SetActive(true);
  const bool kept = s.image->enabled();
  s.Step(12);
  EXPECT_EQ(s.image->enabled(), kept);
}

TEST(Rotators, TurnAgainstTheirDirectionAboutTheirAxis) {
  RotateZ* z = nullptr;
  RotateY* y = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    z = o.AddComponent<RotateZ>();
    z->speed = 90;
    y = o.AddComponent<RotateY>();
    y->speed = 45;
    y->randomDirect = true;
  });
  s.Step(16);  // one second
  EXPECT_NEAR(s.widget->transform().localEulerAngles().z, -90, 1e-3f);
  EXPECT_EQ(z->direction(), 1);
  ASSERT_TRUE(y->direction() == 1 || y->direction() == -1);
  EXPECT_NEAR(s.widget->transform().localEulerAngles().y, -45.0f * static_cast<float>(y->direction()), 1e-3f);
  EXPECT_EQ(s.widget->transform().localEulerAngles().x, 0);
}

TEST(Widgets, StandStillAtTimeScaleZero) {
  UIShaker* shaker = nullptr;
  ScaleInOut* pulse = nullptr;
  WidgetScene s([&](engine::GameObject& o) {
    shaker = AddShaker(o);
    AddSpread(o);
    pulse = o.AddComponent<ScaleInOut>();
    pulse->to = {2, 2, 2};
    o.AddComponent<RotateZ>();
  });
  s.Step(3);
  pulse->StartAnim();
  s.Step();
  engine::Time::SetTimeScale(0);
  const engine::Vector3 angles = s.widget->transform().localEulerAngles(), scale = s.scale();
  const float alpha = s.alpha();
  s.Step(10);
  EXPECT_EQ(s.widget->transform().localEulerAngles(), angles);
  EXPECT_EQ(s.scale(), scale);
  EXPECT_EQ(s.alpha(), alpha);
}

}  // namespace
}  // namespace octile
