#include "game/ui/LostScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/Grid.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/presentation/CupShaker.h"
#include "game/presentation/EffectControl.h"
#include "game/presentation/FaderControl.h"
#include "game/presentation/ScaleInOut.h"
#include "game/services/AdsControl.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"
#include "game/ui/StartGameScript.h"

namespace octile {

namespace {
using engine::Vector2;
using engine::Vector3;
using engine::WaitSeconds;

constexpr Vector3 kZero{0, 0, 0};
constexpr Vector3 kOne{1, 1, 1};
constexpr Vector3 kPopOvershoot{1.3f, 1.3f, 1.3f};
constexpr Vector3 kCupOvershoot{1.7f, 1.7f, 1.7f};
constexpr float kPopDuration = 0.3f;
constexpr float kShrinkDuration = 0.3f;
constexpr Vector2 kTopHidden{0, 200};
constexpr Vector2 kTopShown{0, -200};
constexpr float kCountStep = 0.05f;
constexpr float kButtonStep = 0.05f;

// The game-over sequence's beats, in seconds. Going in: the board greys out after a pause with
// the losing sound (a short pause instead when it is not greyed), then the panel comes in piece
// by piece.
constexpr float kBeforeGrayOut = 1;
constexpr float kGrayOut = 1.6f;
constexpr float kWithoutGrayOut = 0.3f;
constexpr float kBeforeTitle = 0.25f;
constexpr float kTitleIn = 0.25f;
constexpr float kBeforeScorePane = 0.1f;
constexpr float kScorePaneIn = 0.45f;
constexpr float kBeforeCount = 0.1f;
constexpr float kBeforeBest = 0.2f;
constexpr float kBestIn = 0.3f;
constexpr float kCupIn = 0.5f;
constexpr float kBeforeButtons = 0.2f;
constexpr float kBeforeNewBest = 0.15f;  // after the count, when the score beat the best
// Going out: the buttons, the cup, the best and the score boxes shrink one after the other, then
// the title slides off and the panel fades.
constexpr float kAfterPlayButton = 0.1f;
constexpr float kAfterCup = 0.05f;
constexpr float kAfterBest = 0.05f;
constexpr float kBoxesOut = 0.4f;
constexpr float kTitleOut = 0.15f;
constexpr float kCenterFade = 0.2f;
constexpr float kBeforePanelFade = 0.3f;

// The cup's x beside a best score of `digits` characters; 20 further right without the marker.
float CupX(std::size_t digits, bool withMarker) {
  // Three characters give -240, or -220 without the marker; nine or more share the last entry,
  // -450.
  static constexpr float kByDigits[] = {-200, -200, -200, -240, -290, -330, -370, -410, -450};
  const float x = kByDigits[std::min(digits, std::size(kByDigits) - 1)];
  return withMarker ? x : x + 20;
}

// Count-up step: a thirtieth of the score, at least 3; round steps are nudged off by one.
int CountStep(int score) {
  // A score of 50 gives 1, raised to 3; 300 gives 10, nudged to 9; 900 gives 30.
  const int step = std::max(3, score / 30);
  return step == 5 || step == 10 || step == 15 ? step - 1 : step;
}

InGameScript& Hud() { return *MainCanvas::Main()->inGameScript; }
FaderControl& Fader() { return *MainCanvas::Main()->faderScript; }
MainAudio& Audio() { return *MainAudio::Main(); }
}  // namespace

void LostScript::Preload() {
  SetActive(false);
  startScale = {0.1f, 1, 1};
}

void LostScript::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void LostScript::Reset() {
  scoreText->SetText("0");
  SetActive(false);  // also stops whatever is left of a sequence
  pressed = false;
  toHome = false;
  for (engine::GameObject* button : {playButton, moreButton, rateButton, soundButton}) {
    button->transform().SetLocalScale(startScale);
    button->SetActive(false);
  }
  for (engine::GameObject* box : {scorePane, bestPanel, cup}) box->transform().SetLocalScale(kZero);
  topRect->SetAnchoredPosition(kTopHidden);
  newObj->SetActive(false);
  newObj->transform().SetLocalScale(kOne);
  // Undoes the fade-out that AnimOut ran on this background.
  EffectControl::FadeInCanvasNow(centerBG);
}

void LostScript::GameOver(bool isGray) {
  Settings::SetContinue(0);
  SetActive(true);
  group->SetAlpha(0);
  MainState::SetState(isAuto ? MainState::State::GameOver : MainState::State::Waiting);
  score = Hud().scoreInt;
  StartRoutine(WaitSwitch(isGray));
}

void LostScript::SetScore(int value) { scoreText->SetText(std::to_string(value)); }

void LostScript::SetBestScore() {
  // The HUD's best trails the score while its count-up runs, so the larger of the two is shown.
  const std::string best = std::to_string(std::max(Hud().bestInt, score));
  bestText->SetText(best);
  cupRect->SetAnchoredPosition({CupX(best.size(), Hud().isOverBest), cupRect->anchoredPosition().y});
}

void LostScript::TryAgainButton() {
  if (MainState::state != MainState::State::GameOver || pressed) return;
  pressed = true;
  StartRoutine(AnimOut());
}

void LostScript::HomeButton() {
  // Checked here as well, so a home press after try-again cannot change where the exit leads.
  if (MainState::state != MainState::State::GameOver || pressed) return;
  toHome = true;
  TryAgainButton();
}

void LostScript::AnimScore() { StartRoutine(ScoreUpAnim()); }

void LostScript::PopIn(engine::GameObject* obj) {
  obj->SetActive(true);
  StartRoutine(EffectControl::ScaleInOut(&obj->transform(), kOne, kPopOvershoot, kPopDuration));
}

void LostScript::Shrink(engine::GameObject* obj) {
  StartRoutine(EffectControl::Scale(&obj->transform(), kZero, kShrinkDuration, {}));
}

engine::Routine LostScript::WaitSwitch(bool isGray) {
  if (isGray) {
    co_await WaitSeconds(kBeforeGrayOut);
    Audio().PlaySound(TypeAudio::SoundLose);
    Grid* grid = MainObjControl::Instant()->grid;
    grid->StartRoutine(grid->StartGrayScale(true));
    co_await WaitSeconds(kGrayOut);
  } else {
    co_await WaitSeconds(kWithoutGrayOut);
  }
  SetBestScore();
  StartRoutine(WaitState());
  Fader().SwichPanelFix(Hud().group, group);
  if (AdsControl* ads = AdsControl::Instance()) ads->showAds();
}

engine::Routine LostScript::WaitState() {
  co_await WaitSeconds(kBeforeTitle);
  StartRoutine(EffectControl::MoveAnchor(topRect, kTopShown, kTitleIn, {}));
  if (titlePulse) titlePulse->StartAnim();
  co_await WaitSeconds(kBeforeScorePane);
  StartRoutine(EffectControl::Scale(&scorePane->transform(), kOne, kScorePaneIn, {}));
  co_await WaitSeconds(kBeforeCount);
  AnimScore();
  co_await WaitSeconds(kBeforeBest);
  StartRoutine(EffectControl::Scale(&bestPanel->transform(), kOne, kBestIn, {}));
  StartRoutine(EffectControl::ScaleInOut(&cup->transform(), kOne, kCupOvershoot, kCupIn));
  co_await WaitSeconds(kBeforeButtons);
  const std::array<engine::GameObject*, 4> buttons{playButton, moreButton, rateButton, soundButton};
  for (engine::GameObject* button : buttons) {
    PopIn(button);
    co_await WaitSeconds(kButtonStep);
  }
  MainState::SetState(MainState::State::GameOver);
}

engine::Routine LostScript::ScoreUpAnim() {
  int current = 0;
  const int step = CountStep(score);
  Audio().PlaySound(TypeAudio::SoundScore);
  while (current < score) {
    co_await WaitSeconds(kCountStep);
    current = std::min(score, current + step);
    SetScore(current);
  }
  Audio().StopSound(TypeAudio::SoundScore);
  SetScore(score);
  if (!Hud().isOverBest) co_return;
  co_await WaitSeconds(kBeforeNewBest);
  if (pressed) co_return;  // the panel is already leaving: no marker over the emptied board
  Audio().PlaySound(TypeAudio::SoundOverBest);
  newObj->SetActive(true);
  if (newBestShake) newBestShake->StartShake();
}

engine::Routine LostScript::AnimOut() {
  MainObjControl& reg = *MainObjControl::Instant();
  reg.grid->SetAllBlock();
  reg.nextViewerCtr->SetAllBlock();
  reg.planeViewCrt->SetAllBlock();
  reg.helpCtr->HideAllBlock();
  const std::array<engine::GameObject*, 3> buttons{soundButton, rateButton, moreButton};
  // The buttons are hidden until they pop in (the demo may leave before), so they are shown to
  // shrink; the boxes are never hidden, only scaled.
  for (engine::GameObject* button : buttons) {
    button->SetActive(true);
    Shrink(button);
    co_await WaitSeconds(kButtonStep);
  }
  playButton->SetActive(true);
  Shrink(playButton);
  co_await WaitSeconds(kAfterPlayButton);
  Shrink(cup);
  co_await WaitSeconds(kAfterCup);
  Shrink(bestPanel);
  co_await WaitSeconds(kAfterBest);
  // The marker goes with the boxes: nothing of this panel stays over the emptied board.
  Shrink(scorePane);
  Shrink(newObj);
  Audio().StopSound(TypeAudio::SoundScore);
  co_await WaitSeconds(kBoxesOut);
  StartRoutine(EffectControl::MoveAnchor(topRect, kTopHidden, kTitleOut, {}));
  StartRoutine(EffectControl::FadeOutCanvas(centerBG, kCenterFade));
  co_await WaitSeconds(kBeforePanelFade);
  Fader().FadeOutPanelFix(group, [this] { Next(); });
}

void LostScript::Next() {
  const bool home = toHome;  // the registry's Reset resets this screen
  MainCanvas::Main()->Reset(true);
  // Shown after the reset so that it lies over the new game; without a home panel, play simply
  // starts.
  if (home && startGameScript) startGameScript->Show();
}

}  // namespace octile
