// The game's door to advertising. For now a stand-in that only counts interstitial requests;
// the ad services come behind the same names.
#pragma once

namespace octile {

class AdsControl {
 public:
  static AdsControl* Instance();

  // Asks for an interstitial.
  void showAds();
  void ShowBanner();

  int requests() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace octile
