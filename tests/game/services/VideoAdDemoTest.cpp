// The video service's driver: its log lines for every result and for placements not ready.
#include "game/services/VideoAdDemo.h"

#include "engine/services/LocalVideoAds.h"
#include "engine/services/VideoAdService.h"
#include "game/services/LocalAdView.h"
#include "game/services/ServicesFixture.h"

namespace octile {
namespace {

// Clearing the log after start-up lets a test compare the whole log with the lines it expects, so
// an extra line fails it too.
class VideoAdDemoTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Open();
    StartScene();
    Step();  // the service is initialised
    log.clear();
  }
};

TEST_F(VideoAdDemoTest, ARewardedVideoLogsItsResultAndRewardsNothing) {
  const struct {
    engine::ShowResult result;
    const char* line;
  } cases[] = {
      {engine::ShowResult::Failed, "I swear this has never happened to me before"},
      {engine::ShowResult::Skipped, "Ad skipped. Son, I am dissapointed in you"},
      {engine::ShowResult::Finished, "Ad Finished. Rewarding player..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    log.clear();
    VideoAdDemo::Instance()->ShowRewardedVideo("");  // the default placement
    ASSERT_TRUE(LocalAdView::Instance()->cardShown());
    // Ends the open ad with the chosen result; the driver's line follows in the next frame.
    videoAds().CloseOpen(c.result);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{c.line});
    // Leaves no card up, so the next round's check can pass only through a card of its own.
    LocalAdView::Instance()->CloseCard();
  }
}

// "rewardedVideo" is not ready without being told so here. The two lines must come in the order of
// the calls.
TEST_F(VideoAdDemoTest, APlacementNotReadyIsLoggedAndNothingShows) {
  videoAds().SetReady("video", false);
  VideoAdDemo::Instance()->ShowInterstitial("video");
  VideoAdDemo::Instance()->ShowRewardedVideo("rewardedVideo");
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Interstitial or video \"video\" is not ready",
                                           "Rewarded video \"rewardedVideo\" is not ready"}));
  EXPECT_FALSE(LocalAdView::Instance()->cardShown());
}

// SetUp has already stepped past the service's start, so a new App is needed to catch it
// uninitialised. ShowBanner then tries again after kBannerRetry, and not a frame sooner. Hiding
// works at once.
TEST_F(VideoAdDemoTest, TheBannerWaitsForTheServiceToStart) {
  app.reset();
  Open();
  StartScene();  // Start asked the service to initialise; the answer comes next frame
  VideoAdDemo::Instance()->ShowBanner();
  EXPECT_FALSE(videoAds().IsBannerShowing());
  Step(Frames(VideoAdDemo::kBannerRetry) - 1);
  EXPECT_FALSE(videoAds().IsBannerShowing());
  Step();
  EXPECT_TRUE(videoAds().IsBannerShowing());
  VideoAdDemo::Instance()->HideBanner();
  EXPECT_FALSE(videoAds().IsBannerShowing());
}

}  // namespace
}  // namespace octile
