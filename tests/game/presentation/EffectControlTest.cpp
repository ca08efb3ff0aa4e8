/*
 * Runs the EffectControl tweens frame by frame in a small app and checks the values they leave on
 * their target. TweenScene builds the scene; a test makes a routine, starts it on the owner, calls
 * Step with chosen frame times and reads the target between frames. Tables pair a function that
 * makes a tween with one that reads its value, so that one loop covers many tweens. The frame
 * counts rest on two loop orders: S samples and then adds the frame time, A adds first and so
 * shows each value a frame earlier.
 */
#include "game/presentation/EffectControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::Vector2;
using engine::Vector3;

// Has no behaviour of its own and serves as the component that routines are started on. It sits on
// a different object from the target, so a test can deactivate or destroy the target while the
// routine's owner lives on.
struct Owner : engine::ComponentT<Owner> {};

// An owner for the routines and one target carrying every animated component.
struct TweenScene {
  TweenScene() {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    config.seed = 11;
    app = std::make_unique<engine::App>(config);
    // The builder fills in the pointers below. Tests make tweens from them before the first Step,
    // so it has to have run by the time Load returns.
    app->scenes().Register("Tween", [this](engine::Scene& s) {
      owner = s.CreateObject("Owner")->AddComponent<Owner>();
      target = s.CreateObject("Target");
      sprite = target->AddComponent<engine::SpriteRenderer>();
      mesh = target->AddComponent<engine::MeshRenderer>();
      rect = target->AddComponent<engine::ui::RectTransform>();
      image = target->AddComponent<engine::ui::Image>();
    });
    app->scenes().Load("Tween");
  }

  // Routines are started between frames here, so the frame before sets the time their first
  // pass adds, as it does for a routine started from an Update.
  RoutineHandle StartAfterFrame(Routine r, float dt) {
    // The order matters: StartRoutine runs the routine's first pass at once, and an A tween adds
    // the time of the latest frame in that pass. With dt 0.3 it already stands at 0.3 when this
    // returns.
    app->Step(dt);
    return owner->StartRoutine(std::move(r));
  }
  bool Running(RoutineHandle h) const { return app->scheduler().IsRunning(h); }
  // Reads the renderer's own material and not the shared one, because the fades write there and
  // leave a shared material as it was.
  float alpha() const { return mesh->material().GetFloat("_alpha"); }

  ::test::TempFolder dataDir;
  // Declared after the folder, so it is destroyed before it: members go in reverse order, and the
  // app is configured with that folder's path.
  std::unique_ptr<engine::App> app;
  // These pointers own nothing. They point into the loaded scene, and target and its components
  // must not be used once a test has destroyed the object.
  Owner* owner = nullptr;
  engine::GameObject* target = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::MeshRenderer* mesh = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Image* image = nullptr;
};

using MakeFn = Routine (*)(TweenScene&);
using ReadFn = float (*)(TweenScene&);

// A named function, as several tables and tests below read the same coordinate.
float LocalX(TweenScene& s) { return s.target->transform().localPosition().x; }

TEST(EffectControl, LoopOrdersAtTheirEdges) {
  // dt 0.3 over 1 s: S samples at 0, 0.3, 0.6, 0.9 and snaps in the end step; A samples at
  // 0.3, 0.6, 0.9, 1.2 (clamped: already on the target) and its end step adds nothing.
  struct Case {
    const char* name;
    MakeFn make;
    ReadFn read;
    std::array<float, 5> values;  // after the start call, then after frames 1 to 4
  };
  const Case cases[] = {
      {"MoveLocal S",
       [](TweenScene& s) {
         return EffectControl::MoveLocal(s.target, {1, 0, 0}, 1, {});
       },
       LocalX,
       {0, 0.3f, 0.6f, 0.9f, 1}},
      {"Move S",
       [](TweenScene& s) {
         return EffectControl::Move(s.target, {1, 0, 0}, 1, {});
       },
       [](TweenScene& s) { return s.target->transform().position().x; },
       {0, 0.3f, 0.6f, 0.9f, 1}},
      {"MoveLocalSpecial S",
       [](TweenScene& s) {
         return EffectControl::MoveLocalSpecial(s.target, {0, 1, 0}, 1);
       },
       [](TweenScene& s) { return s.target->transform().localPosition().y; },
       {0, 0.3f, 0.6f, 0.9f, 1}},
      {"FadeIn S",
       [](TweenScene& s) { return EffectControl::FadeIn(&s.target->transform(), 1); },
       [](TweenScene& s) { return s.alpha(); },
       {0, 0.3f, 0.6f, 0.9f, 1}},
      {"FadeOut S",
       [](TweenScene& s) { return EffectControl::FadeOut(&s.target->transform(), 1); },
       [](TweenScene& s) { return s.alpha(); },
       {1, 0.7f, 0.4f, 0.1f, 0}},
      {"MoveAnchor A",
       [](TweenScene& s) {
         return EffectControl::MoveAnchor(s.rect, {1, 0}, 1, {});
       },
       [](TweenScene& s) { return s.rect->anchoredPosition().x; },
       {0.3f, 0.6f, 0.9f, 1, 1}},
      {"RotateLocalZ A",
       [](TweenScene& s) {
         // The target is one degree, so the angle runs from 0 to 1 and fits the same expected
         // values as the other A tweens.
         return EffectControl::RotateLocalZ(s.target, {0, 0, 1}, 1);
       },
       [](TweenScene& s) { return s.target->transform().localEulerAngles().z; },
       {0.3f, 0.6f, 0.9f, 1, 1}},
      {"FadeInCanvas A",
       [](TweenScene& s) { return EffectControl::FadeInCanvas(s.target, 1); },
       [](TweenScene& s) { return s.image->color().a; },
       {0.3f, 0.6f, 0.9f, 1, 1}},
      {"FadeOutCanvas A",
       [](TweenScene& s) { return EffectControl::FadeOutCanvas(s.target, 1); },
       [](TweenScene& s) { return s.image->color().a; },
       {0.7f, 0.4f, 0.1f, 0, 0}},
      {"FadeInCanvasTo A",
       [](TweenScene& s) { return EffectControl::FadeInCanvasTo(s.target, 1, 0.5f); },
       [](TweenScene& s) { return s.image->color().a; },
       {0.15f, 0.3f, 0.45f, 0.5f, 0.5f}},
      // Unclamped, and the end step leaves the last alpha alone.
      {"FadeOutSprite A",
       [](TweenScene& s) { return EffectControl::FadeOutSprite(s.target, 1); },
       [](TweenScene& s) { return s.sprite->color().a; },
       {0.7f, 0.4f, 0.1f, -0.2f, -0.2f}},
      // Eased past 1 the value falls back (0.9872 at 1.2): only the end step lands on 1.
      {"Scale A",
       [](TweenScene& s) {
         // The scale goes from 1 to 2 along quartEaseInOut: at 0.3 the ease gives 8 * 0.3^4 =
         // 0.0648, at 0.6 it gives 1 - 8 * 0.4^4 = 0.7952, and each is added to 1.
         return EffectControl::Scale(&s.target->transform(), {2, 2, 2}, 1, {});
       },
       [](TweenScene& s) { return s.target->transform().localScale().x; },
       {1.0648f, 1.7952f, 1.9992f, 1.9872f, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenScene s;
    // The routine is made before the frame runs but does nothing until it is started, so the frame
    // inside StartAfterFrame cannot move the target.
    const RoutineHandle h = s.StartAfterFrame(c.make(s), 0.3f);
    for (int frame = 0; frame < 5; ++frame) {
      // Frame 0 takes no step: it reads what the first pass left when the routine was started.
      if (frame > 0) s.app->Step(0.3f);
      EXPECT_NEAR(c.read(s), c.values[frame], 1e-5f) << "frame " << frame;
      // Both orders end in frame 4, so the handle is expected to run through frame 3, even for an
      // A tween that is already on its target there.
      EXPECT_EQ(s.Running(h), frame < 4) << "frame " << frame;
    }
  }
}

TEST(EffectControl, ASecondTakesFiveFramesOfAQuarterInEitherOrder) {
  // S lands on the target by its own pass in frame 4 (t = 1), A in frame 3 and again in 4
  // (t = 1.25); both end, calling back, in frame 5.
  struct Case {
    const char* name;
    MakeFn make;
    ReadFn read;
    // The first frame in which the value equals the target, which comes before the routine ends.
    int reachFrame;
  };
  const Case cases[] = {
      {"S",
       [](TweenScene& s) {
         return EffectControl::MoveLocal(s.target, {1, 0, 0}, 1, {});
       },
       LocalX, 4},
      {"A",
       [](TweenScene& s) {
         return EffectControl::MoveAnchor(s.rect, {1, 0}, 1, {});
       },
       [](TweenScene& s) { return s.rect->anchoredPosition().x; }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenScene s;
    const RoutineHandle h = s.StartAfterFrame(c.make(s), 0.25f);
    // -1 stands for not seen yet; the tests below it keep the first frame and ignore later ones.
    int reached = -1, ended = -1;
    for (int frame = 1; frame <= 8; ++frame) {
      s.app->Step(0.25f);
      // An exact comparison works here because sums of 0.25 have no rounding error in a float:
      // four of them are exactly 1.
      if (reached < 0 && c.read(s) == 1) reached = frame;
      if (ended < 0 && !s.Running(h)) ended = frame;
    }
    EXPECT_EQ(reached, c.reachFrame);
    // The loop test lets elapsed = duration through, so there is one more pass at exactly 1 s and
    // the end step falls in the fifth frame, not the fourth.
    EXPECT_EQ(ended, 5);
  }
}

TEST(EffectControl, StartValuesAreReadAtTheFirstStepNotAtCreation) {
  TweenScene s;
  // This colour is there to be replaced: if the fade took its colour when it was made, these
  // numbers would come back in the last check.
  s.sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
  Routine move = EffectControl::MoveLocal(s.target, {10, 0, 0}, 1, {});
  Routine fade = EffectControl::FadeOutSprite(s.target, 1);
  // This routine and the next are never started. They show that making a tween neither changes the
  // image's alpha nor gives the mesh a material.
  Routine canvas = EffectControl::FadeInCanvas(s.target, 1);
  Routine material = EffectControl::FadeIn(&s.target->transform(), 1);
  // Building them touched nothing.
  EXPECT_EQ(s.image->color().a, 1);
  EXPECT_FALSE(s.mesh->sharedMaterial());

  s.target->transform().SetLocalPosition({4, 0, 0});
  s.sprite->SetColor({0.9f, 0.8f, 0.7f, 1});
  s.StartAfterFrame(std::move(move), 0.25f);
  // Started without another Step, so both tweens begin in the same frame and advance together.
  s.owner->StartRoutine(std::move(fade));
  EXPECT_EQ(LocalX(s), 4);  // S: the first pass shows the start value
  s.app->Step(0.25f);
  // The start is the 4 set after creation: 4 + (10 - 4) * 0.25 = 5.5. A start of 0 would give 2.5.
  EXPECT_FLOAT_EQ(LocalX(s), 5.5f);
  const engine::Color c = s.sprite->color();
  // Alpha is left out of the comparison because the fade is changing it; red, green and blue must
  // be those set before the start.
  EXPECT_EQ(engine::Color(c.r, c.g, c.b), engine::Color(0.9f, 0.8f, 0.7f));
}

TEST(EffectControl, CallbacksRunOnceAsTheLastThingAndEmptyOnesAreSkipped) {
  using Make = Routine (*)(TweenScene&, EffectControl::Callback0);
  struct Case {
    const char* name;
    Make make;
    ReadFn read;  // the animated value, on its target (1) when the callback runs
  };
  const Case cases[] = {
      {"MoveLocal",
       [](TweenScene& s, EffectControl::Callback0 fn) {
         return EffectControl::MoveLocal(s.target, {1, 0, 0}, 1, std::move(fn));
       },
       LocalX},
      {"Move",
       [](TweenScene& s, EffectControl::Callback0 fn) {
         return EffectControl::Move(s.target, {1, 0, 0}, 1, std::move(fn));
       },
       LocalX},
      {"MoveAnchor",
       [](TweenScene& s, EffectControl::Callback0 fn) {
         return EffectControl::MoveAnchor(s.rect, {1, 0}, 1, std::move(fn));
       },
       [](TweenScene& s) { return s.rect->anchoredPosition().x; }},
      {"Scale",
       [](TweenScene& s, EffectControl::Callback0 fn) {
         return EffectControl::Scale(&s.target->transform(), {1, 1, 1}, 1, std::move(fn));
       },
       [](TweenScene& s) { return s.target->transform().localScale().x; }},
      {"DeActive",
       [](TweenScene& s, EffectControl::Callback0 fn) { return EffectControl::DeActive(s.target, 1, std::move(fn)); },
       [](TweenScene& s) { return s.target->activeSelf() ? 0.0f : 1.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TweenScene s;
      // The scale starts at 0 so that the Scale case, whose target is 1, has a way to go; its
      // value at the callback then means the same as in the other cases.
      s.target->transform().SetLocalScale({0, 0, 0});
      int calls = 0, frame = 0, calledAt = -1;
      float valueAtCall = 0;
      // The callback captures the loop's own frame variable by reference, so calledAt gets the
      // number of the frame being stepped.
      EffectControl::Callback0 fn = [&] {
        ++calls;
        calledAt = frame;
        valueAtCall = c.read(s);
      };
      s.StartAfterFrame(c.make(s, std::move(fn)), 0.3f);
      // The loop goes on to frame 8, well past the end, so that a second call would be counted.
      for (frame = 1; frame <= 8; ++frame) s.app->Step(0.3f);
      EXPECT_EQ(calls, 1);
      // After three frames 0.9 s have passed and after four 1.2 s, so the tweens and the plain
      // wait of DeActive all finish in frame 4.
      EXPECT_EQ(calledAt, 4);
      // The final value has to be set before the callback runs. In the Scale case the last eased
      // sample is 0.9872, so an exact 1 can come only from the end step.
      EXPECT_EQ(valueAtCall, 1);
    }
    TweenScene s;
    // With an empty callback the tween must still reach its end step and finish in the same frame.
    const RoutineHandle h = s.StartAfterFrame(c.make(s, {}), 0.3f);
    for (int frame = 1; frame <= 4; ++frame) s.app->Step(0.3f);
    EXPECT_FALSE(s.Running(h));
    EXPECT_EQ(c.read(s), 1);
  }
}

TEST(EffectControl, TimeScaleZeroFreezesScaledTweensOnly) {
  struct Case {
    const char* name;
    MakeFn make;
    // True for a tween that counts unscaled time and so finishes while the time scale is 0.
    bool runs;
  };
  const Case cases[] = {
      {"MoveLocal",
       [](TweenScene& s) {
         return EffectControl::MoveLocal(s.target, {1, 0, 0}, 1, {});
       },
       false},
      {"MoveLocalWaiter",
       [](TweenScene& s) {
         return EffectControl::MoveLocalWaiter(s.target, {1, 0, 1}, 1, 0.2f);
       },
       false},
      {"Move",
       [](TweenScene& s) {
         return EffectControl::Move(s.target, {1, 0, 0}, 1, {});
       },
       false},
      {"MoveAnchor",
       [](TweenScene& s) {
         return EffectControl::MoveAnchor(s.rect, {1, 0}, 1, {});
       },
       false},
      {"Scale",
       [](TweenScene& s) {
         return EffectControl::Scale(&s.target->transform(), {2, 2, 2}, 1, {});
       },
       false},
      {"ScaleInOut",
       [](TweenScene& s) {
         return EffectControl::ScaleInOut(&s.target->transform(), {1, 1, 1}, {2, 2, 2}, 1);
       },
       false},
      {"FadeIn", [](TweenScene& s) { return EffectControl::FadeIn(&s.target->transform(), 1); }, false},
      {"FadeOut", [](TweenScene& s) { return EffectControl::FadeOut(&s.target->transform(), 1); }, false},
      {"FadeOutSprite", [](TweenScene& s) { return EffectControl::FadeOutSprite(s.target, 1); }, false},
      {"DeActive", [](TweenScene& s) { return EffectControl::DeActive(s.target, 1, {}); }, false},
      {"MoveLocalSpecial",
       [](TweenScene& s) {
         return EffectControl::MoveLocalSpecial(s.target, {0, 1, 0}, 1);
       },
       false},
      {"RotateLocalZ",
       [](TweenScene& s) {
         return EffectControl::RotateLocalZ(s.target, {0, 0, 90}, 1);
       },
       false},
      {"FadeOutCanvas", [](TweenScene& s) { return EffectControl::FadeOutCanvas(s.target, 1); }, true},
      {"FadeInCanvas", [](TweenScene& s) { return EffectControl::FadeInCanvas(s.target, 1); }, true},
      {"FadeInCanvasTo", [](TweenScene& s) { return EffectControl::FadeInCanvasTo(s.target, 1, 0.5f); }, true},
      {"StartShakeGO", [](TweenScene& s) { return EffectControl::StartShakeGO(s.target, 0.1f, 1); }, true},
      {"WaitForRealSeconds", [](TweenScene&) { return EffectControl::WaitForRealSeconds(1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenScene s;
    // Set before StartAfterFrame, so that the frame whose time the first pass adds is already a
    // frozen one.
    engine::Time::SetTimeScale(0);
    const RoutineHandle h = s.StartAfterFrame(c.make(s), 0.25f);
    // Taken after the first pass, so the check below compares frozen frames with each other.
    const Vector3 pos = s.target->transform().localPosition();
    // Eight frames are 2 s of real time, enough for the unscaled tweens of 1 s to finish and for a
    // scaled one to give itself away if it ran.
    for (int frame = 1; frame <= 8; ++frame) s.app->Step(0.25f);
    EXPECT_EQ(s.Running(h), !c.runs);
    if (!c.runs) {
      EXPECT_EQ(s.target->transform().localPosition(), pos);
      // DeActive and FadeOutSprite switch the object off when they end, so an object still active
      // shows that their end step has not come.
      EXPECT_TRUE(s.target->activeSelf());
      engine::Time::SetTimeScale(1);
      // The longest case, MoveLocalWaiter, needs 0.2 s of delay and 1 s of movement, which fits
      // into these 2 s.
      for (int frame = 1; frame <= 8; ++frame) s.app->Step(0.25f);
      EXPECT_FALSE(s.Running(h)) << "resumes with the time scale";
    }
  }
}

TEST(EffectControl, WaitForRealSeconds) {
  TweenScene s;
  // A wait of 0 s is over within StartRoutine itself, without a frame passing.
  const RoutineHandle now = s.StartAfterFrame(EffectControl::WaitForRealSeconds(0), 0.25f);
  EXPECT_FALSE(s.Running(now));
  const RoutineHandle second = s.owner->StartRoutine(EffectControl::WaitForRealSeconds(1));
  for (int frame = 1; frame <= 3; ++frame) s.app->Step(0.25f);
  EXPECT_TRUE(s.Running(second));
  // The fourth frame brings the time to exactly 1 s and that ends the wait, whereas a tween such
  // as MoveLocal still makes a pass at 1 s and ends a frame later.
  s.app->Step(0.25f);
  EXPECT_FALSE(s.Running(second));
}

TEST(EffectControl, QuartEaseInOut) {
  // The first half is 8 * t^4, so 0.25 gives 0.03125; the second is 1 - 8 * (1 - t)^4, so 0.75
  // gives 0.96875. The input is not clamped: at 1.1 the curve has turned back to 1 - 8 * 0.0001 =
  // 0.9992.
  const std::array<std::array<float, 2>, 6> cases{
      {{0, 0}, {0.25f, 0.03125f}, {0.5f, 0.5f}, {0.75f, 0.96875f}, {1, 1}, {1.1f, 0.9992f}}};
  for (const auto& [time, value] : cases) EXPECT_NEAR(EffectControl::quartEaseInOut(time), value, 1e-5f) << time;
}

TEST(EffectControl, ShakeStaysWithinTheRangeOnEveryAxisAndPutsTheObjectBack) {
  TweenScene s;
  engine::GameObject* parent = s.target->scene().CreateObject("Parent");
  // A parent away from the origin makes world and local position differ, so putting the object
  // back in the wrong space would show: its world (3, 4, 5) is (2, 3, 5) locally.
  parent->transform().SetPosition({1, 1, 0});
  s.target->SetParent(parent);
  s.target->transform().SetPosition({3, 4, 5});
  const Vector3 origin = s.target->transform().position();
  // A negative range shakes by its size.
  const RoutineHandle h = s.StartAfterFrame(EffectControl::StartShakeGO(s.target, -0.5f, 20), 0.25f);
  // Each extreme starts beyond the far side of the range of 0.5, so the first offset read replaces
  // it.
  Vector3 lo{1, 1, 1}, hi{-1, -1, -1};
  // The position is read before each step, so the first pass is included and the restored position
  // after the end is not.
  while (s.Running(h)) {
    const Vector3 d = s.target->transform().position() - origin;
    lo = {std::min(lo.x, d.x), std::min(lo.y, d.y), std::min(lo.z, d.z)};
    hi = {std::max(hi.x, d.x), std::max(hi.y, d.y), std::max(hi.z, d.z)};
    s.app->Step(0.25f);
  }
  // The outer bound is the range with a little room for rounding. The inner one demands that about
  // 80 samples come beyond 0.35 on each side of each axis, which fails if an axis stays still or
  // moves one way only.
  for (float v : {lo.x, lo.y, lo.z}) EXPECT_TRUE(v >= -0.5f - 1e-5f && v < -0.35f) << v;
  for (float v : {hi.x, hi.y, hi.z}) EXPECT_TRUE(v <= 0.5f + 1e-5f && v > 0.35f) << v;
  EXPECT_EQ(s.target->transform().position(), origin);
}

TEST(EffectControl, ShakeEndsWhenTheCounterReachesTheDuration) {
  TweenScene s;
  const RoutineHandle h = s.StartAfterFrame(EffectControl::StartShakeGO(s.target, 0.3f, 1), 0.25f);
  // The first pass counts 0.25 and three frames bring the counter to 1. A tween in A order would
  // make one more pass at 1 and end in frame 5; the shake ends in frame 4.
  for (int frame = 1; frame <= 3; ++frame) s.app->Step(0.25f);
  EXPECT_TRUE(s.Running(h));  // the counter is 1 now: the strict test fails at the next step
  s.app->Step(0.25f);
  EXPECT_FALSE(s.Running(h));
  EXPECT_EQ(s.target->transform().position(), Vector3());
}

TEST(EffectControl, ScaleInOutReachesEachTargetExactly) {
  TweenScene s;
  s.target->transform().SetLocalScale({1, 1, 1});
  const RoutineHandle h = s.StartAfterFrame(
      EffectControl::ScaleInOut(&s.target->transform(), {1, 1, 1}, {1.3f, 1.3f, 1.3f}, 0.3f), 1.0f / 60);
  float peak = 0;
  // lastBetween is the last frame after the peak with a scale strictly between 1 and the peak,
  // which tells a gradual way back from a jump.
  int peakFrame = -1, frame = 0, lastBetween = -1;
  while (s.Running(h)) {
    const float x = s.target->transform().localScale().x;
    // The strict comparison keeps the first frame at the peak, even if the scale rests there for a
    // frame.
    if (x > peak) {
      peak = x;
      peakFrame = frame;
    }
    if (peakFrame >= 0 && x > 1 && x < peak) lastBetween = frame;
    s.app->Step(1.0f / 60);
    ++frame;
  }
  // Compared exactly: the way up has to end by setting the target, as an eased sample would
  // usually fall just short of it.
  EXPECT_EQ(peak, 1.3f);
  EXPECT_LE(peakFrame, 10);  // within about 0.15 s
  // The way back is a phase of its own, about 0.15 s long, that ends exactly on 1.
  EXPECT_GE(lastBetween, peakFrame + 7);
  // Half of 0.3 s is nine frames at 60 per second. The two bounds allow for the extra frames at
  // the change of phase and at the end.
  EXPECT_LE(frame, peakFrame + 12);
  EXPECT_EQ(s.target->transform().localScale(), Vector3(1, 1, 1));
}

TEST(EffectControl, MoveLocalSnapsAndCallsBackWhenItsTargetIsDeactivated) {
  TweenScene s;
  int calls = 0;
  EffectControl::Callback0 fn = [&] { ++calls; };
  s.StartAfterFrame(EffectControl::MoveLocal(s.target, {8, 0, 0}, 1, std::move(fn)), 0.25f);
  s.app->Step(0.25f);
  // One frame in, x is 8 * 0.25 = 2. The routine belongs to the owner, so deactivating the target
  // does not stop it.
  s.target->SetActive(false);
  EXPECT_EQ(calls, 0);
  s.app->Step(0.25f);
  // An undisturbed tween would be at 4 here. Finding the target inactive, it goes straight to its
  // end step, which sets 8 and calls back.
  EXPECT_EQ(LocalX(s), 8);
  EXPECT_EQ(calls, 1);
}

TEST(EffectControl, ATweenWhoseTargetIsDestroyedEndsWithoutItsEndAction) {
  using Make = Routine (*)(TweenScene&, EffectControl::Callback0);
  using Fn = EffectControl::Callback0;
  struct Case {
    const char* name;
    Make make;
    bool waits;  // its next step comes only when its wait is over, after the object was freed
  };
  const Case cases[] = {
      {"MoveLocal",
       [](TweenScene& s, Fn fn) {
         return EffectControl::MoveLocal(s.target, {1, 0, 0}, 1, std::move(fn));
       },
       false},
      {"MoveLocalWaiter",
       [](TweenScene& s, Fn) {
         return EffectControl::MoveLocalWaiter(s.target, {1, 0, 1}, 1, 1);
       },
       true},
      {"Move",
       [](TweenScene& s, Fn fn) {
         return EffectControl::Move(s.target, {1, 0, 0}, 1, std::move(fn));
       },
       false},
      {"MoveAnchor",
       [](TweenScene& s, Fn fn) {
         return EffectControl::MoveAnchor(s.rect, {1, 0}, 1, std::move(fn));
       },
       false},
      {"Scale",
       [](TweenScene& s, Fn fn) {
         return EffectControl::Scale(&s.target->transform(), {2, 2, 2}, 1, std::move(fn));
       },
       false},
      {"ScaleInOut",
       [](TweenScene& s, Fn) {
         return EffectControl::ScaleInOut(&s.target->transform(), {1, 1, 1}, {2, 2, 2}, 1);
       },
       false},
      {"FadeIn", [](TweenScene& s, Fn) { return EffectControl::FadeIn(&s.target->transform(), 1); }, false},
      {"FadeOut", [](TweenScene& s, Fn) { return EffectControl::FadeOut(&s.target->transform(), 1); }, false},
      {"FadeOutSprite", [](TweenScene& s, Fn) { return EffectControl::FadeOutSprite(s.target, 1); }, false},
      {"FadeOutCanvas", [](TweenScene& s, Fn) { return EffectControl::FadeOutCanvas(s.target, 1); }, false},
      {"FadeInCanvas", [](TweenScene& s, Fn) { return EffectControl::FadeInCanvas(s.target, 1); }, false},
      {"FadeInCanvasTo", [](TweenScene& s, Fn) { return EffectControl::FadeInCanvasTo(s.target, 1, 0.5f); }, false},
      {"DeActive", [](TweenScene& s, Fn fn) { return EffectControl::DeActive(s.target, 1, std::move(fn)); }, true},
      {"StartShakeGO", [](TweenScene& s, Fn) { return EffectControl::StartShakeGO(s.target, 0.1f, 1); }, false},
      {"MoveLocalSpecial",
       [](TweenScene& s, Fn) {
         return EffectControl::MoveLocalSpecial(s.target, {0, 1, 0}, 1);
       },
       false},
      {"RotateLocalZ",
       [](TweenScene& s, Fn) {
         return EffectControl::RotateLocalZ(s.target, {0, 0, 90}, 1);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenScene s;
    int calls = 0;
    // Makers of tweens without a callback ignore this function; for the others a call would mean
    // that the end action ran.
    const RoutineHandle h = s.StartAfterFrame(c.make(s, [&] { ++calls; }), 0.25f);
    s.app->Step(0.25f);
    // An assertion, because the rest shows nothing if the tween has already ended by itself.
    ASSERT_TRUE(s.Running(h));
    // Destroy takes effect at the end of the next frame, so a tween that steps each frame meets a
    // target marked for destruction, while one that waits wakes when the object is gone. Neither
    // may write to it.
    s.target->scene().Destroy(s.target);
    s.app->Step(0.25f);  // the object goes at the end of this frame
    if (!c.waits) {
      EXPECT_FALSE(s.Running(h)) << "ends at its next step";
    }
    // Two more seconds go past the longest wait and the full duration, so an end action that was
    // merely late would show up as well.
    for (int frame = 0; frame < 8; ++frame) s.app->Step(0.25f);
    EXPECT_FALSE(s.Running(h));
    EXPECT_EQ(calls, 0);
  }

  // A copy of the target is an object of its own: destroying it leaves the tween alone.
  TweenScene s;
  int calls = 0;
  s.StartAfterFrame(EffectControl::MoveLocal(s.target, {1, 0, 0}, 1, [&] { ++calls; }), 0.25f);
  // The copy is made while the tween runs, so whatever ties the tween to its target must not pass
  // to the copy.
  engine::GameObject* copy = s.target->scene().Instantiate(*s.target);
  s.app->Step(0.25f);
  s.target->scene().Destroy(copy);
  for (int frame = 0; frame < 8; ++frame) s.app->Step(0.25f);
  // The tween must come to its normal end: one call and the value on its target.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(LocalX(s), 1);
}

TEST(EffectControl, SingleAxisMovesLeaveTheOtherCoordinatesToOthers) {
  TweenScene s;
  engine::Transform& t = s.target->transform();
  // x and z after a 0.25 s delay; y is someone else's.
  const RoutineHandle waiter = s.StartAfterFrame(EffectControl::MoveLocalWaiter(s.target, {4, 9, 4}, 1, 0.25f), 0.25f);
  s.app->Step(0.25f);
  EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));  // the first pass samples t = 0
  t.SetLocalPosition({t.localPosition().x, 2, t.localPosition().z});
  for (int frame = 0; frame < 2; ++frame) s.app->Step(0.25f);
  // Two frames after the pass at t = 0 the tween is at 0.5, so x and z are 4 * 0.5 = 2. The 2 in y
  // was written from outside, and the 9 in the target must never appear there.
  EXPECT_EQ(t.localPosition(), Vector3(2, 2, 2));
  // The strict test: no pass at elapsed = duration, the end step comes a frame earlier.
  for (int frame = 0; frame < 2; ++frame) s.app->Step(0.25f);
  EXPECT_FALSE(s.Running(waiter));
  EXPECT_EQ(t.localPosition(), Vector3(4, 2, 4));

  // y only; x and z are someone else's.
  s.owner->StartRoutine(EffectControl::MoveLocalSpecial(s.target, {9, 6, 9}, 1));
  // Written after the first pass, so these values survive only if the later passes and the end
  // step leave x and z alone.
  t.SetLocalPosition({-1, t.localPosition().y, -3});
  // MoveLocalSpecial is an S tween: it samples y at 1 s in frame 4 and ends in frame 5.
  for (int frame = 0; frame < 5; ++frame) s.app->Step(0.25f);
  EXPECT_EQ(t.localPosition(), Vector3(-1, 6, -3));
}

TEST(EffectControl, RotateLocalZTurnsThePlainNumberWay) {
  TweenScene s;
  s.target->transform().SetLocalEulerAngles({0, 0, 350});
  s.StartAfterFrame(EffectControl::RotateLocalZ(s.target, {0, 0, 0}, 1), 0.25f);
  // The angle falls as a plain number from 350 to 0: a quarter of the way is 350 * 0.75 = 262.5.
  // The shorter turn would go up by 10 degrees through 360 instead. The first pass already counts
  // 0.25, so no step is needed before this check.
  EXPECT_FLOAT_EQ(s.target->transform().localEulerAngles().z, 262.5f);
  s.app->Step(0.25f);
  EXPECT_FLOAT_EQ(s.target->transform().localEulerAngles().z, 175);
  for (int frame = 0; frame < 4; ++frame) s.app->Step(0.25f);
  EXPECT_EQ(s.target->transform().localEulerAngles(), Vector3());
}

TEST(EffectControl, FadeOutSpriteHidesTheObject) {
  TweenScene s;
  const RoutineHandle h = s.StartAfterFrame(EffectControl::FadeOutSprite(s.target, 0.3f), 1.0f / 60);
  while (s.Running(h)) s.app->Step(1.0f / 60);
  // At most 0 and not exactly 0, because the fade is not clamped and its last sample may lie
  // below.
  EXPECT_LE(s.sprite->color().a, 0);
  EXPECT_FALSE(s.target->activeSelf());
}

TEST(EffectControl, ImmediateOperationsKeepTheColourAndTouchOnlyTheirObject) {
  TweenScene s;
  auto shared = std::make_shared<engine::Material>();
  shared->SetFloat("_alpha", 0.5f);
  // Both renderers hold the same material, so a fade that wrote to it would show on the other
  // object too.
  s.mesh->SetSharedMaterial(shared);
  engine::GameObject* other = s.target->scene().CreateObject("Other");
  auto* otherMesh = other->AddComponent<engine::MeshRenderer>();
  otherMesh->SetSharedMaterial(shared);

  EffectControl::FadeOutNow(&s.target->transform());
  EXPECT_EQ(s.alpha(), 0);
  EffectControl::FadeInNow(&s.target->transform());
  EXPECT_EQ(s.alpha(), 1);
  // The fades have gone to 0 and to 1 on the first renderer, yet the shared material keeps its
  // 0.5, and so does the second renderer.
  EXPECT_EQ(shared->GetFloat("_alpha"), 0.5f);
  EXPECT_EQ(otherMesh->sharedMaterial()->GetFloat("_alpha"), 0.5f);

  s.sprite->SetColor({0.1f, 0.2f, 0.3f, 0});
  EffectControl::FadeInSpriteNow(s.target);
  EXPECT_EQ(s.sprite->color(), engine::Color(0.1f, 0.2f, 0.3f, 1));

  EffectControl::MoveAnchorNow(s.target, {12, -7});
  EXPECT_EQ(s.rect->anchoredPosition(), Vector2(12, -7));

  // The canvas operations take the object's graphic, an image or a text label.
  engine::GameObject* label = s.target->scene().CreateObject("Label");
  auto* text = label->AddComponent<engine::ui::Text>();
  // The casts give both elements one type, which the braced list needs in order to be looped over.
  for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(s.image), static_cast<engine::ui::Graphic*>(text)}) {
    // A starting alpha of 0.7 differs from both results, so each call has to change it, and three
    // different colour values show a mixed-up channel.
    g->SetColor({0.4f, 0.5f, 0.6f, 0.7f});
    EffectControl::FadeOutCanvasNow(&g->gameObject());
    EXPECT_EQ(g->color(), engine::Color(0.4f, 0.5f, 0.6f, 0));
    EffectControl::FadeInCanvasNow(&g->gameObject());
    EXPECT_EQ(g->color(), engine::Color(0.4f, 0.5f, 0.6f, 1));
  }
}

}  // namespace
}  // namespace octile
