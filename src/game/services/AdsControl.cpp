/*
 * Forwards ad requests to InterstitialAdDemo, dropping them when it has no instance, and opens the
 * social and store links.
 */
#include "game/services/AdsControl.h"

#include <cstdio>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/InterstitialAdDemo.h"
#include "game/ui/OpenLink.h"

namespace octile {

namespace {
// Explicit ASCII ranges keep the result independent of the locale.
bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

void AdsControl::showAds() {
  if (InterstitialAdDemo* ads = InterstitialAdDemo::Instance()) ads->ShowInterstitial();
}

void AdsControl::ShowFB() { OpenLink(socialPage); }

void AdsControl::RateMyGame() { OpenLink(StorePage(storeAddress, storeDetailsPath, applicationId)); }

std::string AdsControl::StorePage(const std::string& address, const std::string& path, const std::string& id) {
  std::string encoded;
  // Read as unsigned so that bytes above 127 stay positive and print as two hex digits.
  for (unsigned char c : id) {
    if (Unreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the terminator: '&' is 0x26 and becomes "%26".
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      encoded += hex;
    }
  }
  return address + path + "?id=" + encoded;
}

}  // namespace octile
