// The test ad card: up until a tap or 2 s of real time, whatever the game's time scale.
#include "game/services/LocalAdView.h"

#include "engine/base/Time.h"
#include "engine/services/LocalInterstitialAds.h"
#include "game/services/AdsControl.h"
#include "game/services/ServicesFixture.h"

namespace octile {
namespace {

class LocalAdViewTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Open();
    StartScene();
    Step(Frames(1) + 2);  // an interstitial is loaded
  }
  void TearDown() override { engine::Time::SetTimeScale(1); }
  bool Shown() const { return LocalAdView::Instance()->cardShown(); }
};

TEST_F(LocalAdViewTest, TheCardClosesAfterTwoRealSecondsAlsoWithTheGameStopped) {
  engine::Time::SetTimeScale(0);
  AdsControl::Instance()->showAds();
  ASSERT_TRUE(Shown());
  Step(Frames(LocalAdView::kCardSeconds) - 1);
  EXPECT_TRUE(Shown());
  Step();
  EXPECT_FALSE(Shown());
  Step();  // the service hears of the close
  EXPECT_EQ(interstitialAds().open(), nullptr);
}

TEST_F(LocalAdViewTest, ATapOnTheCardClosesIt) {
  AdsControl::Instance()->showAds();
  TapAt(270, 480);
  Step(2);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace octile
