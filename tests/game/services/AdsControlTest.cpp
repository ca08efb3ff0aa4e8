// The ads facade and the other service objects: single instances kept across scene loads, and
// the store and social links.
#include "game/services/AdsControl.h"

#include "engine/core/Scene.h"
#include "game/services/GPGDemo.h"
#include "game/services/InterstitialAdDemo.h"
#include "game/services/LeaderboardPanel.h"
#include "game/services/LocalAdView.h"
#include "game/services/ServicesFixture.h"
#include "game/services/VideoAdDemo.h"

namespace octile {
namespace {

class AdsControlTest : public ServicesFixture {};

TEST_F(AdsControlTest, ServiceObjectsSurviveASceneLoadAndTheSecondCopiesGo) {
  Open();
  StartScene();
  const std::vector<const void*> first = {AdsControl::Instance(),  InterstitialAdDemo::Instance(),
                                          VideoAdDemo::Instance(), GPGDemo::Instance(),
                                          LocalAdView::Instance(), LeaderboardPanel::Instance()};
  // Without this check, instances missing both before and after the load would compare equal below
  // and pass.
  for (const void* instance : first) ASSERT_NE(instance, nullptr);
  AdsControl::Instance()->showAds();
  app->scenes().Load("MainScene");
  Step(2);
  const std::vector<const void*> after = {AdsControl::Instance(),  InterstitialAdDemo::Instance(),
                                          VideoAdDemo::Instance(), GPGDemo::Instance(),
                                          LocalAdView::Instance(), LeaderboardPanel::Instance()};
  // Equal addresses mean that the first scene's objects are still the registered ones, not
  // replaced by the copies the second load made.
  EXPECT_EQ(after, first);
  EXPECT_EQ(InterstitialAdDemo::Instance()->round, 1);             // counted on across the load
  EXPECT_EQ(app->scenes().active()->Find("AdsControl"), nullptr);  // the new scene's copy went
  AdsControl::Instance()->showAds();
  // One request came before the load and one after it, so the count in the snapshot also runs on
  // across scenes.
  EXPECT_EQ(Snapshot().at("ads").at("requests"), 2);
}

TEST_F(AdsControlTest, LinksOpenTheSocialPageAndTheStorePageForTheApplication) {
  Open();
  StartScene();
  AdsControl::Instance()->ShowFB();
  AdsControl::Instance()->RateMyGame();
  // The whole log is compared, so each call must open exactly one address, in call order.
  EXPECT_EQ(log, (std::vector<std::string>{"Open URL https://octile.example/social",
                                           "Open URL https://play.google.com/store/apps/details?id=com.octile.game"}));
}

// StorePage is static and needs no running app, hence a plain TEST without the fixture.
TEST(AdsControlStorePage, TheIdentifierCannotReachBeyondTheQueryValue) {
  EXPECT_EQ(AdsControl::StorePage("https://s/", "store/apps/details", "com.a_b-c~1"),
            "https://s/store/apps/details?id=com.a_b-c~1");
  // Only the identifier is escaped. A raw & would begin a second parameter and a raw # a fragment;
  // they become %26 and %23. Dots may stay, since with each slash turned into %2F the \"..\" is no
  // path step.
  EXPECT_EQ(AdsControl::StorePage("https://s/", "store/apps/details", "x&y=1#/../z q"),
            "https://s/store/apps/details?id=x%26y%3D1%23%2F..%2Fz%20q");
}

}  // namespace
}  // namespace octile
