// Interstitial pacing between the two ad services, banner fallback, the banner across the
// background, and the game's own requests (game over).
#include "game/services/InterstitialAdDemo.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/services/LocalInterstitialAds.h"
#include "engine/services/LocalVideoAds.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainState.h"
#include "game/services/AdsControl.h"
#include "game/services/LocalAdView.h"
#include "game/services/ServicesFixture.h"
#include "game/ui/LostScript.h"
#include "support/CaseName.h"

namespace octile {
namespace {

using Shown = std::vector<std::pair<std::string, int>>;

// Reads the snapshot's list of shown ads as pairs of kind and request number, so a whole run can
// be compared in one go. A missing entry throws and fails the test.
Shown ShownOf(const nlohmann::json& snapshot) {
  Shown shown;
  for (const nlohmann::json& s : snapshot.at("ads").at("shown")) shown.emplace_back(s.at(0), s.at(1));
  return shown;
}

struct Readiness {
  const char* name;
  bool interstitial;  // the interstitial-ad service fills
  bool video;         // the video service has "video" ready
};

class PacingTest : public ServicesFixture, public ::testing::WithParamInterface<Readiness> {};

// Every tenth request prefers the video, and each service falls back to the other.
TEST_P(PacingTest, EveryTenthPrefersVideo) {
  const Readiness& r = GetParam();
  Open();
  interstitialAds().interstitialFill = r.interstitial;
  videoAds().SetReady("video", r.video);
  StartScene();
  Step(Frames(1) + 2);  // the first interstitial is asked for after 1 s and loads a frame later

  Shown expected;
  for (int request = 1; request <= 30; ++request) {
    SCOPED_TRACE(request);
    AdsControl::Instance()->showAds();
    const char* kind = request % 10 == 0 && r.video ? "video"
                       : r.interstitial             ? "interstitial"
                       : r.video                    ? "video"
                                                    : nullptr;
    if (kind) expected.emplace_back(kind, request);
    EXPECT_EQ(LocalAdView::Instance()->cardShown(), kind != nullptr);
    LocalAdView::Instance()->CloseCard();
    Step(2);  // the close arrives, the next interstitial loads
  }
  const nlohmann::json s = Snapshot();
  EXPECT_EQ(s.at("ads").at("requests"), 30);
  EXPECT_EQ(ShownOf(s), expected);
}

INSTANTIATE_TEST_SUITE_P(Readiness, PacingTest,
                         ::testing::Values(Readiness{"both ready", true, true},
                                           Readiness{"interstitial only", true, false},
                                           Readiness{"video only", false, true}, Readiness{"neither", false, false}),
                         ::test::ByName);

class InterstitialAdDemoTest : public ServicesFixture {
 protected:
  // Names the service whose banner is up: "interstitial", "video" or "none".
  std::string Banner() const { return Snapshot().at("ads").at("banner"); }
};

TEST_F(InterstitialAdDemoTest, TheBannerComesFromTheInterstitialServiceWhenItLoads) {
  Open();
  StartScene();
  Step();
  EXPECT_EQ(Logged("Adapter: LocalAds is initialized."), 1);
  // StartScene ran one frame and the Step above another, so these 57 make 59, one short of the
  // second. The three frames below reach 62, enough for the request and its load.
  Step(Frames(1) - 3);
  EXPECT_EQ(Banner(), "none");  // asked for only after 1 s
  Step(3);
  EXPECT_EQ(Banner(), "interstitial");
  EXPECT_FALSE(videoAds().IsBannerShowing());
}

// A banner that fails to load is replaced by the video service's banner.
TEST_F(InterstitialAdDemoTest, FailedBannerFallsBackToVideo) {
  Open();
  interstitialAds().bannerFill = false;
  StartScene();
  Step(Frames(1) + 2);
  EXPECT_EQ(Banner(), "video");
  EXPECT_TRUE(LocalAdView::Instance()->banner->activeSelf());
}

// The request is still counted without a network, while the list of shown ads stays empty.
TEST_F(InterstitialAdDemoTest, WithoutAnAdNetworkNoBannerAndNoAdEverShows) {
  Open(engine::AdProvider::None);
  StartScene();
  Step();
  EXPECT_EQ(Logged("Adapter: LocalAds not ready."), 1);
  Step(Frames(3));
  AdsControl::Instance()->showAds();
  Step();
  const nlohmann::json s = Snapshot();
  EXPECT_EQ(s.at("ads").at("banner"), "none");
  EXPECT_EQ(s.at("ads").at("requests"), 1);
  EXPECT_TRUE(s.at("ads").at("shown").empty());
  EXPECT_FALSE(LocalAdView::Instance()->cardShown());
}

// The banner goes down in the background and returns three and a half seconds after.
TEST_F(InterstitialAdDemoTest, BannerBackAfterBackground) {
  Open();
  StartScene();
  Step(Frames(1) + 2);
  ASSERT_EQ(Banner(), "interstitial");
  app->SendPause(true);
  EXPECT_EQ(Banner(), "none");
  app->SendPause(false);
  Step(Frames(3.5f) - 1);
  EXPECT_EQ(Banner(), "none");
  Step();
  EXPECT_EQ(Banner(), "interstitial");
}

TEST_F(InterstitialAdDemoTest, ABannerDueBackStaysDownWhenTheAppLeavesAgainFirst) {
  Open();
  StartScene();
  Step(Frames(1) + 2);
  app->SendPause(true);
  app->SendPause(false);
  // The two spells add up to 240 frames, more than the 210 a return takes. A return left pending
  // from the first resume would have put the banner up by the end, so the second pause has to
  // cancel it.
  Step(Frames(2));
  app->SendPause(true);
  Step(Frames(2));
  EXPECT_EQ(Banner(), "none");
}

TEST_F(InterstitialAdDemoTest, AShownInterstitialIsReplacedByANewOneWhenItCloses) {
  Open();
  StartScene();
  Step(Frames(1) + 2);
  // Holding a shared pointer keeps the first ad alive, so the next one cannot be given the same
  // address and make the comparison below meaningless.
  const std::shared_ptr<engine::Ad> first = InterstitialAdDemo::Instance()->interstitial;
  AdsControl::Instance()->showAds();
  EXPECT_TRUE(first->IsShowing());
  EXPECT_FALSE(first->IsLoaded());  // spent
  LocalAdView::Instance()->CloseCard();
  // One frame for the close to reach the service and one for the replacement to load.
  Step(2);
  const std::shared_ptr<engine::Ad> next = InterstitialAdDemo::Instance()->interstitial;
  EXPECT_NE(next, first);
  EXPECT_TRUE(next->IsLoaded());
}

// With a test ad and with none: one request per game over, and the sequence ends as ever.
TEST_F(InterstitialAdDemoTest, EveryGameOverAsksForOneInterstitialAndNeverWaitsForIt) {
  for (const engine::AdProvider ads : {engine::AdProvider::Test, engine::AdProvider::None}) {
    SCOPED_TRACE(ads == engine::AdProvider::Test ? "test ads" : "no ads");
    // The old App is destroyed before Open makes the next one. The request count starts again with
    // it, so both rounds expect 1.
    app.reset();
    Open(ads);
    StartScene();
    Step(Frames(1) + 2);
    MainCanvas::Main()->lostScript->GameOver(false);
    Step(Frames(0.3f) + 1);
    EXPECT_EQ(Snapshot().at("ads").at("requests"), 1);
    // The card is up with test ads alone, yet both rounds must reach GameOver after the same two
    // seconds.
    EXPECT_EQ(LocalAdView::Instance()->cardShown(), ads == engine::AdProvider::Test);
    Step(Frames(2));
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
  }
}

}  // namespace
}  // namespace octile
