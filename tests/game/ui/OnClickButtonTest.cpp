#include "game/ui/OnClickButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/ui/Button.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

class CountingButton : public engine::ComponentT<CountingButton, OnClickButton> {
 public:
  void ClickedButton() override {
    ++clicks;
    frame = engine::Time::frameCount();
  }
  int clicks = 0;
  std::uint64_t frame = 0;
};

// A world button resting at scale 2 (grown 2.4); frames of 1/60 s; a release fed at the start
// of the next frame, as the platform does.
class OnClickButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppConfig config;
    config.dataDir = dataDir_.path();
    app_ = std::make_unique<engine::App>(config);
    app_->scenes().Register("World", [this](engine::Scene& s) {
      engine::GameObject* obj = s.CreateObject("Button");
      obj->transform().SetLocalScale({2, 2, 1});
      button = obj->AddComponent<CountingButton>();
    });
    app_->scenes().Load("World");
    app_->SetFrameStartHook([this] {
      if (release_) engine::Input::FeedRelease({0, 0});
      release_ = false;
    });
    Step();  // Start: the resting and grown scales
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->Step(kDt);
  }
  void PressAndRelease() {
    engine::Input::FeedPress({0, 0});
    button->OnPointerDown();
    release_ = true;
    Step();
  }
  float Scale() const { return button->transform().localScale().x; }

  static constexpr float kDt = 1.0f / 60;
  ::test::TempFolder dataDir_;
  std::unique_ptr<engine::App> app_;
  CountingButton* button = nullptr;
  bool release_ = false;
};

TEST_F(OnClickButtonTest, StartMeasuresTheGrowFromTheRestingScale) {
  EXPECT_FLOAT_EQ(button->distanceScale, 0.4f);
  EXPECT_FALSE(button->running);
}

TEST_F(OnClickButtonTest, TheActionRunsInTheFrameOfTheReleaseThenTheButtonPulses) {
  const std::uint64_t before = engine::Time::frameCount();
  PressAndRelease();
  EXPECT_EQ(button->clicks, 1);
  EXPECT_EQ(button->frame, before + 1);
  EXPECT_TRUE(button->running);
  EXPECT_FALSE(button->onPos);
  Step(6);  // the 0.1 s grow
  EXPECT_GT(Scale(), 2.3f);
  Step(13);  // the 0.2 s shrink
  EXPECT_FALSE(button->running);
  EXPECT_NEAR(Scale(), 2.0f, 0.05f);
}

TEST_F(OnClickButtonTest, AReleaseAwayFromTheButtonOrDuringAPulseDoesNothing) {
  engine::Input::FeedPress({0, 0});
  release_ = true;
  Step();  // never pressed on the button
  EXPECT_EQ(button->clicks, 0);
  PressAndRelease();
  PressAndRelease();  // running: ignored
  EXPECT_EQ(button->clicks, 1);
}

TEST_F(OnClickButtonTest, HoverGrowsAndLeavingShrinksFromTheScaleReached) {
  button->OnPointerEnter();
  EXPECT_TRUE(button->onPos);
  Step(2);  // grow steps at t = 0, 1/60, 2/60 of 0.1 s
  const float reached = Scale();
  EXPECT_NEAR(reached, 2.0f + 0.4f * 2 / 6, 1e-4f);
  button->OnPointerExit();
  EXPECT_FALSE(button->onPos);
  EXPECT_NEAR(Scale(), reached, 1e-4f) << "the shrink starts where the grow stood";
  // A third of the way grown is two thirds of the way through the 0.2 s shrink: three more
  // steps, the last at t = 0.1833 s (no snap to the end).
  Step(4);
  EXPECT_NEAR(Scale(), 2.0f + 0.4f / 12, 1e-4f);
  Step(5);
  EXPECT_NEAR(Scale(), 2.0f + 0.4f / 12, 1e-4f) << "the shrink is over";
}

TEST_F(OnClickButtonTest, AtTimeScaleZeroThePulseStandsStillAndNeverEnds) {
  engine::Time::SetTimeScale(0);
  PressAndRelease();
  EXPECT_EQ(button->clicks, 1) << "the action itself does not wait";
  const float scale = Scale();
  Step(60);
  EXPECT_EQ(Scale(), scale);
  EXPECT_TRUE(button->running);
  engine::Time::SetTimeScale(1);
}

TEST(Button, GivesOnlyTheFeedback) {
  Button button;
  button.ClickedButton();  // nothing to see: it exists for its pulse
  EXPECT_FALSE(button.running);
}

}  // namespace
}  // namespace octile
