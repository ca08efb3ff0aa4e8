// The game-over panel: a timed sequence that greys the board, counts the score up and pops the
// buttons in; try-again plays it backwards, clears the play area and starts a new game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace octile {

class CupShaker;
class ScaleInOut;
class StartGameScript;

class LostScript : public engine::ComponentT<LostScript> {
 public:
  // Scene references; the component sits on the panel's own object.
  engine::ui::Text* scoreText = nullptr;
  engine::ui::Text* bestText = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  bool isAuto = false;  // demo autoplay: state GameOver at once, try-again accepted at once
  engine::GameObject* scorePane = nullptr;
  engine::GameObject* bestPanel = nullptr;
  engine::GameObject* cup = nullptr;
  engine::GameObject* playButton = nullptr;
  engine::GameObject* moreButton = nullptr;
  engine::GameObject* rateButton = nullptr;
  engine::GameObject* soundButton = nullptr;
  engine::GameObject* newObj = nullptr;  // the new-best marker
  engine::ui::RectTransform* topRect = nullptr;
  engine::GameObject* centerBG = nullptr;  // carries a UI graphic
  engine::ui::RectTransform* cupRect = nullptr;
  CupShaker* newBestShake = nullptr;  // grows the new-best marker when it appears
  ScaleInOut* titlePulse = nullptr;   // pulses the title once it is in
  // The home panel the home button leads to, behind a new game.
  StartGameScript* startGameScript = nullptr;

  // Hides the panel.
  void Preload();
  // Every element back to its start pose, the panel hidden.
  void Reset();
  void GameOver(bool isGray);
  // Accepted once per game over, in state GameOver only.
  void TryAgainButton();
  // Try-again that ends on the home panel, over the new game, rather than in play.
  void HomeButton();
  void SetActive(bool isActive);
  void SetScore(int value);
  // The best score, and the cup placed beside it by the number of digits.
  void SetBestScore();

 private:
  void AnimScore();
  engine::Routine WaitSwitch(bool isGray);
  engine::Routine ScoreUpAnim();
  engine::Routine WaitState();
  engine::Routine AnimOut();
  void Next();
  // Shown and scaled to 1 through an overshoot.
  void PopIn(engine::GameObject* obj);
  // Scaled down to nothing.
  void Shrink(engine::GameObject* obj);

  int score = 0;
  bool pressed = false;
  bool toHome = false;
  engine::Vector3 startScale{0.1f, 1, 1};
};

}  // namespace octile
