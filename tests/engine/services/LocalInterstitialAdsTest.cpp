// The local interstitial-ad provider: loads by fill, answers on the next delivery, a shown ad
// is spent, and nothing reaches an ad that is gone.
#include "engine/services/LocalInterstitialAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdView.h"
#include "engine/services/ServiceContext.h"

namespace {

// Draws nothing and keeps what it was asked to show, so a test can count the cards and choose the
// moment one closes.
class RecordingView : public engine::AdView {
 public:
  void ShowAdCard(const std::string& kind, std::function<void()> closed) override {
    cards.push_back(kind);
    // Kept, not run: the test plays the player who closes the card. The callback stays here after
    // a call, so it can be run a second time or after its ad is gone.
    close = std::move(closed);
  }
  void SetBannerShown(const std::string& source, bool shown) override {
    banners.push_back(source + (shown ? " up" : " down"));
  }
  std::vector<std::string> cards, banners;
  std::function<void()> close;
};

class LocalInterstitialAdsTest : public ::testing::Test {
 protected:
  LocalInterstitialAdsTest() { context.adView = &view; }
  engine::ServiceContext context;
  RecordingView view;
};

TEST_F(LocalInterstitialAdsTest, WithoutFillLoadsFailWithAReasonAndNothingShows) {
  engine::LocalInterstitialAds ads(context);
  auto banner = ads.CreateBanner("unit");
  std::string error;
  banner->events.failedToLoad = [&error](const std::string& e) { error = e; };
  // Load only posts its answer to the context's queue. The callback must be set before Deliver,
  // not before Load.
  banner->Load();
  EXPECT_TRUE(error.empty());  // answers come with the next delivery
  context.queue.Deliver();
  EXPECT_EQ(error, "no banner to fill on this platform");
  banner->Show();
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_TRUE(view.banners.empty());
}

TEST_F(LocalInterstitialAdsTest, AShownInterstitialIsSpentAndItsCloseArrivesOnce) {
  // The second argument turns fill on, so the load below succeeds where the one in the test above
  // fails.
  engine::LocalInterstitialAds ads(context, true);
  auto ad = ads.CreateInterstitial("unit");
  int closed = 0;
  ad->events.closed = [&closed] { ++closed; };
  ad->Load();
  context.queue.Deliver();
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_EQ(view.cards, std::vector<std::string>{"interstitial"});
  // Showing spends the ad at once, before its card is closed.
  EXPECT_FALSE(ad->IsLoaded());
  view.close();
  // A second close of the same card must not post a second answer, so the count stays at 1.
  view.close();
  context.queue.Deliver();
  EXPECT_EQ(closed, 1);
  ad->Show();  // spent: nothing
  EXPECT_EQ(view.cards.size(), 1u);
}

TEST_F(LocalInterstitialAdsTest, NothingReachesAnAdThatIsGone) {
  engine::LocalInterstitialAds ads(context, true);
  bool called = false;
  auto pending = ads.CreateBanner("unit");
  pending->events.loaded = [&called] { called = true; };
  pending->Load();
  // The answer is already in the queue here. Destroying the ad has to withdraw it, or Deliver
  // would run a callback on a dead object.
  pending.reset();  // replaced before its answer came
  context.queue.Deliver();
  EXPECT_FALSE(called);

  auto shown = ads.CreateInterstitial("unit");
  shown->Load();
  context.queue.Deliver();
  shown->Show();
  shown.reset();
  // The view still holds the callback of a destroyed ad, so running it must touch nothing of that
  // ad.
  view.close();  // the card outlived its ad
  context.queue.Deliver();
  EXPECT_EQ(ads.open(), nullptr);
}

}  // namespace
