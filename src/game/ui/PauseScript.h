// The pause panel: pause and resume, restart, quit, the sound-effects, music and colour-blind
// marks switches with their icons, and the store links.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

namespace octile {

class PauseScript : public engine::ComponentT<PauseScript> {
 public:
  // Scene references; the component sits on the panel's own object.
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Image* soundIgame1 = nullptr;
  engine::ui::Image* soundIgame2 = nullptr;
  const engine::Sprite* soundOn = nullptr;
  const engine::Sprite* soundOff = nullptr;
  engine::ui::Image* soundBGIgame1 = nullptr;
  engine::ui::Image* soundBGIgame2 = nullptr;
  const engine::Sprite* soundBGOn = nullptr;
  const engine::Sprite* soundBGOff = nullptr;
  engine::ui::Image* marksIcon = nullptr;
  const engine::Sprite* marksOn = nullptr;
  const engine::Sprite* marksOff = nullptr;
  // Settings: the store's address (ending in '/') and the maker's developer id.
  std::string storeUrl;
  std::string developerId;

  // Refused during the tutorial, in Waiting and while a pause fade runs.
  void PauseGame();
  // Refused while a pause fade runs.
  void UnPause();
  // Refused while the board's opening wave runs; asks for an interstitial, then a new game
  // behind the full-screen fade.
  void Restart();
  void MidleTryAgain();
  // Both stored switches onto the icons and the sound player.
  void CheckSound();
  void PreLoad();
  void SoundClick();
  void SoundBGClick();
  // The stored marks switch onto its icon and the blocks; MarksClick toggles it.
  void CheckMarks();
  void MarksClick();
  // Quits the application (an unfinished game is saved first).
  void Exit();
  void RateClick();
  void MoreClick();
  void SetActive(bool isActive);
  void Reset();

  bool fading() const { return isFading; }

 private:
  void OffFading();
  void ShowSound(bool on);
  void ShowBGSound(bool on);
  void ShowMarks(bool on);

  bool isFading = false;
};

// The store pages: the details page of a package and the page of a developer.
std::string StoreDetailsUrl(const std::string& storeUrl, const std::string& packageId);
std::string StoreDeveloperUrl(const std::string& storeUrl, const std::string& developerId);

}  // namespace octile
