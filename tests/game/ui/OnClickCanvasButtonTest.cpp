/*
 * Taps a canvas button in a small scene and counts frames until its action runs, its click sounds
 * and its scale returns to 1. Open builds the app and scene anew at a chosen frame length and
 * steps once; tests then tap and step by hand. A click has two stages, a grow that ends in the
 * action and a shrink during which further taps are still refused. Hiding the button or a pause
 * message cuts the click short.
 */
#include "game/ui/OnClickCanvasButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/audio/MainAudio.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// A button on its own object, the sound player beside it (sources without clips still count
// as played), the action counting its runs and the frame it ran in.
class OnClickCanvasButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(1.0f / 60); }

  void Open(float dt) {
    // The old app goes before the new one is built, so the two never exist together. The audio and
    // button pointers dangle from here until Load runs the scene function again.
    app_.reset();
    dt_ = dt;
    engine::AppConfig config;
    config.dataDir = dataDir_.path();
    app_ = std::make_unique<engine::App>(config);
    app_->scenes().Register("Buttons", [this](engine::Scene& s) {
      audio = s.CreateObject("Audio")->AddComponent<MainAudio>();
      audio->listInputAudio.push_back({TypeAudio::SoundClick, nullptr, 1});
      button = s.CreateObject("Button")->AddComponent<OnClickCanvasButton>();
      button->onClick.Add([this] {
        ++clicks;
        clickFrame = engine::Time::frameCount();
      });
    });
    app_->scenes().Load("Buttons");
    clicks = 0;
    app_->Step(dt_);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->Step(dt_);
  }
  float Scale() const { return button->transform().localScale().x; }
  // Ignores the frame of each sound. Every Open creates a new player, so a click from an earlier
  // case is not found.
  bool ClickSounded() const {
    for (const auto& [type, frame] : audio->RecentSounds())
      if (type == TypeAudio::SoundClick) return true;
    return false;
  }

  ::test::TempFolder dataDir_;
  std::unique_ptr<engine::App> app_;
  float dt_ = 1.0f / 60;
  MainAudio* audio = nullptr;
  OnClickCanvasButton* button = nullptr;
  int clicks = 0;
  std::uint64_t clickFrame = 0;
};

TEST_F(OnClickCanvasButtonTest, TheActionRunsOnceTheButtonHasGrownThenTheClickSounds) {
  // The frames are the first whole number that reaches the 0.05 s grow: at 0.02 s two frames give
  // 0.04, too short, so it takes three; at 0.1 s one is already enough.
  const struct {
    float dt;
    int frames;  // after the tap's frame
  } cases[] = {{1.0f / 60, 3}, {0.01f, 5}, {0.02f, 3}, {0.05f, 1}, {0.1f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dt);
    Open(c.dt);
    const std::uint64_t tapFrame = engine::Time::frameCount();
    button->OnTap();
    EXPECT_EQ(clicks, 0) << "not at the tap";
    EXPECT_TRUE(button->running());
    // With one frame expected this steps zero times, and the checks below look at the state
    // straight after the tap.
    Step(c.frames - 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ClickSounded());
    EXPECT_GE(Scale(), 1.0f);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickFrame, tapFrame + static_cast<std::uint64_t>(c.frames));
    EXPECT_TRUE(ClickSounded()) << "the click sounds in the frame the action runs";
  }
}

TEST_F(OnClickCanvasButtonTest, GrowsToItsZoomThenShrinksBackAndIsFreeAgain) {
  button->OnTap();
  float largest = 1;
  for (int i = 0; i < 3; ++i) {
    Step();
    largest = std::max(largest, Scale());
  }
  EXPECT_FLOAT_EQ(largest, 1.2f) << "the shrink starts from the full zoom";
  Step(6);  // the 0.1 s shrink
  EXPECT_FALSE(button->running());
  // The tolerance leaves room for one step of the shrink, 0.2 / 6 = 0.033 at 1/60 s.
  EXPECT_NEAR(Scale(), 1.0f, 0.04f);
  button->OnTap();
  Step(3);
  EXPECT_EQ(clicks, 2) << "a tap after the click has ended acts again";
}

TEST_F(OnClickCanvasButtonTest, ATapDuringAClickIsIgnored) {
  button->OnTap();
  Step();
  button->OnTap();
  Step(3);
  button->OnTap();  // shrinking: still the same click
  // Fourteen frames in all, against nine for a whole click: a tap that had been queued instead of
  // dropped would have acted by now.
  Step(10);
  EXPECT_EQ(clicks, 1);
}

// Hidden mid-click, it is back at scale 1 and takes taps when shown.
TEST_F(OnClickCanvasButtonTest, HiddenMidClickRestsAtScaleOne) {
  button->OnTap();
  Step(2);
  ASSERT_GT(Scale(), 1.0f);
  button->gameObject().SetActive(false);
  Step(5);
  button->gameObject().SetActive(true);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(button->running());
  EXPECT_EQ(clicks, 0) << "the cut-off click never acts";
  button->OnTap();
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(OnClickCanvasButtonTest, TheAppGoingAwayEndsAClickAtScaleOne) {
  for (bool paused : {true, false}) {
    SCOPED_TRACE(paused);
    Open(1.0f / 60);
    button->OnTap();
    Step(2);
    app_->SendPause(paused);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(button->running());
    Step(10);
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(OnClickCanvasButtonTest, WorksWhileTheTimeScaleIsZero) {
  engine::Time::SetTimeScale(0);
  button->OnTap();
  Step(3);
  EXPECT_EQ(clicks, 1);
  Step(6);
  EXPECT_FALSE(button->running());
  // The scale is set through a static call, so it is put back by hand; the checks above are
  // EXPECTs, which let the test reach this line even when they fail.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace octile
