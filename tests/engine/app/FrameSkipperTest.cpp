// Frames that would show nothing new are neither drawn nor presented; a change of any kind draws
// in the very frame it happens. Headless, on the manual clock.
#include "engine/app/FrameSkipper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../render/RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/services/InterstitialAdService.h"

namespace {

using engine::FrameSkipper;

constexpr float kDt = 1.0f / 60;

// A camera and one white square; `mover` slides it right in three steps once `delay` has passed.
struct Stage {
  test::RenderTestApp t{64, 64};
  engine::SpriteRenderer* square = nullptr;
  std::function<void()> atFrameStart;

  Stage() {
    t.Load([this](engine::Scene& s) {
      s.CreateObject("Camera")->AddComponent<engine::Camera>();
      engine::GameObject* o = s.CreateObject("Square");
      square = o->AddComponent<engine::SpriteRenderer>();
      square->SetSprite(&t.graphics().whiteSprite());
      o->transform().SetLocalScale({20, 20, 1});
    });
    t.app->SetFrameStartHook([this] {
      if (atFrameStart) atFrameStart();
      atFrameStart = nullptr;
    });
  }
  std::uint64_t drawn() const { return t.app->drawnFrames(); }
  // Runs `n` frames and answers how many of them were drawn.
  std::uint64_t Steps(int n) {
    const std::uint64_t before = drawn();
    for (int i = 0; i < n; ++i) t.app->Step(kDt);
    return drawn() - before;
  }
};

engine::Routine SlideAfter(engine::Transform* target, float delay) {
  co_await engine::WaitSeconds(delay);
  for (int i = 0; i < 3; ++i) {
    target->SetPosition(target->position() + engine::Vector3{0.5f, 0, 0});
    co_await engine::NextFrame();
  }
}

TEST(FrameSkipping, StillSceneDrawsOnlyAsItStarts) {
  Stage stage;
  // The scene comes in and its camera fits the screen: the first frames differ.
  const std::uint64_t starting = stage.Steps(3);
  EXPECT_GE(starting, 1u);
  EXPECT_EQ(stage.Steps(120), 0u);
  EXPECT_EQ(stage.t.app->StateSnapshot().at("drawnFrames"), starting);
}

TEST(FrameSkipping, ATweenDrawsEachFrameItMovesAndNoMore) {
  Stage stage;
  stage.Steps(3);
  stage.square->StartRoutine(SlideAfter(&stage.square->transform(), 0.5f));
  // Still while it waits; the first step lands in the frame the wait ends (frame 30 from here).
  EXPECT_EQ(stage.Steps(29), 0u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stage.Steps(1), 1u) << "step " << i;
  EXPECT_EQ(stage.Steps(30), 0u);
}

// What changes in one frame, which is drawn.
struct Change {
  std::string name;
  std::function<void(Stage&)> apply;  // at the start of the frame
};

class FrameSkippingChange : public ::testing::TestWithParam<Change> {};

TEST_P(FrameSkippingChange, DrawsInThatFrame) {
  Stage stage;
  stage.Steps(3);
  stage.atFrameStart = [&stage] { GetParam().apply(stage); };
  EXPECT_EQ(stage.Steps(1), 1u);
  // A resized window says so in the next frame's events, and the camera fits it: then still again.
  stage.Steps(2);
  EXPECT_EQ(stage.Steps(10), 0u);
}

INSTANTIATE_TEST_SUITE_P(Changes, FrameSkippingChange,
                         ::testing::Values(Change{"PointerMove",
                                                  [](Stage&) {
                                                    engine::Input::FeedPointerMove({10, 10});
                                                  }},
                                           Change{"Press",
                                                  [](Stage&) {
                                                    engine::Input::FeedPress({10, 10});
                                                  }},
                                           Change{"BackKey", [](Stage&) { engine::Input::FeedBackDown(); }},
                                           Change{"Colour",
                                                  [](Stage& s) {
                                                    s.square->SetColor({1, 0, 0, 1});
                                                  }},
                                           Change{"Hidden", [](Stage& s) { s.square->SetEnabled(false); }},
                                           Change{"Resize", [](Stage& s) { s.t.app->Resize(80, 64); }},
                                           Change{"Screenshot",
                                                  [](Stage& s) {
                                                    s.t.app->RequestScreenshot((s.t.data.path() / "shot.png").string());
                                                  }}),
                         [](const ::testing::TestParamInfo<Change>& change) { return change.param.name; });

// A service's answer arrives at the start of a later frame and shows the square again.
TEST(FrameSkipping, AServiceCallbackThatShowsSomethingDrawsInItsFrame) {
  Stage stage;
  stage.Steps(3);
  stage.square->SetEnabled(false);
  EXPECT_EQ(stage.Steps(1), 1u);
  bool answered = false;
  stage.t.app->services().interstitialAds().Initialize(
      [&](const std::vector<engine::InterstitialAdService::AdapterStatus>&) {
        answered = true;
        stage.square->SetEnabled(true);
      });
  // Delivered at the start of the next frame, which draws what it shows.
  EXPECT_EQ(stage.Steps(1), 1u);
  EXPECT_TRUE(answered);
  EXPECT_EQ(stage.Steps(10), 0u);
}

TEST(FrameSkipper, RestsAFrameOrUntilAnEventAfterAFrameNotDrawn) {
  FrameSkipper pacer;
  const FrameSkipper::Clock::time_point t0{};
  EXPECT_TRUE(pacer.Decide(7));
  EXPECT_FALSE(pacer.wakeOnEvent());
  EXPECT_EQ(pacer.NextFrame(t0, 0), t0);  // no target rate: the next frame at once
  EXPECT_FALSE(pacer.Decide(7));
  EXPECT_TRUE(pacer.wakeOnEvent());
  EXPECT_EQ(pacer.NextFrame(t0, 0), t0 + FrameSkipper::kIdleCap);
  EXPECT_EQ(pacer.NextFrame(t0, 50), t0 + std::chrono::milliseconds(20));
  EXPECT_TRUE(pacer.Decide(8));
  pacer.Invalidate();
  EXPECT_TRUE(pacer.Decide(8));
  EXPECT_FALSE(pacer.Decide(8));
  EXPECT_EQ(pacer.drawnFrames(), 3u);
}

}  // namespace
