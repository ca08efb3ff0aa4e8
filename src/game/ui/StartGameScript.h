// The home panel: at Home, a tap anywhere but on a UI element starts playing the board behind
// it (the game is not reset here).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace octile {

class StartGameScript : public engine::ComponentT<StartGameScript> {
 public:
  // Scene references; the component sits on the panel's own object.
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Text* bestText = nullptr;  // the best score, set each time the panel shows
  // Settings: the store's address (ending in '/') and the second publisher's developer id.
  std::string storeUrl;
  std::string publisherId;

  void Update() override;
  void StartPlayGame();
  // Hides the home panel.
  void Reset();
  void SetActive(bool isActive);
  // Puts the game at Home with this panel up and the HUD hidden behind it.
  void Show();
  void FbClick() {}
  void RateClick() {}
  void MoreClick();

 private:
  void Middle();
};

}  // namespace octile
