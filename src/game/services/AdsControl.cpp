#include "game/services/AdsControl.h"

namespace octile {

AdsControl* AdsControl::Instance() {
  static AdsControl instance;
  return &instance;
}

void AdsControl::showAds() { ++requests_; }

void AdsControl::ShowBanner() {}

}  // namespace octile
