// The facade the game calls for ads, and the store and social links for buttons. One instance
// per application, kept across scene loads.
#pragma once

#include <string>

#include "engine/app/SingleInstance.h"

namespace octile {

class AdsControl : public engine::SingleInstance<AdsControl> {
 public:
  // Scene data: the maker's social page; the store's address ("https://host/"), the path of
  // its application-details page and the application identifier it shows.
  std::string socialPage;
  std::string storeAddress;
  std::string storeDetailsPath = "store/apps/details";
  std::string applicationId;

  // A second facade destroys its own object; the first keeps its object across loads.

  // One interstitial request (paced by InterstitialAdDemo).
  void showAds();
  // The banners run by themselves.
  void ShowBanner() {}
  void ShowFB();
  void RateMyGame();

  // `address` + `path` + "?id=" + `id` with the id percent-encoded, so no identifier can add
  // to the query or change the page.
  static std::string StorePage(const std::string& address, const std::string& path, const std::string& id);

 private:
};

}  // namespace octile
