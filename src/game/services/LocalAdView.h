// Draws what the local ad providers show: a full-screen test card that closes on a tap or after
// 2 s, and a test banner strip at the bottom while a banner is up. One instance per application,
// kept across scene loads; it lends itself to the ad services while it lives.
#pragma once

#include <functional>
#include <string>

#include "engine/app/SingleInstance.h"
#include "engine/services/AdView.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace octile {

class LocalAdView : public engine::SingleInstance<LocalAdView>, public engine::AdView {
 public:
  static constexpr float kCardSeconds = 2;  // real time: an ad does not wait on the game's clock

  // Scene references: the card (with its caption) and the strip (with its caption), both hidden.
  engine::GameObject* card = nullptr;
  engine::ui::Text* cardText = nullptr;
  engine::GameObject* banner = nullptr;
  engine::ui::Text* bannerText = nullptr;

  void ShowAdCard(const std::string& kind, std::function<void()> closed) override;
  void SetBannerShown(const std::string& source, bool shown) override;

  // The card is dismissed (its tap); nothing when it is not up.
  void CloseCard();
  bool cardShown() const;
  // The banner now up: "interstitial", "video" or "none".
  const char* bannerSource() const;

 private:
  void OnInstanceAwake() override;
  void OnInstanceDestroy() override;
  engine::Routine CloseLater();
  void ShowBannerStrip();

  std::function<void()> closed_;
  engine::RoutineHandle timer_{};
  bool interstitialBanner_ = false;
  bool videoBanner_ = false;
};

}  // namespace octile
