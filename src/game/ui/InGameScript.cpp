/*
 * Keeps the real total in scoreInt and lets a routine bring the label up to it. New points raise
 * the total at once, stop a running count-up and start another from the shown value. The best
 * label follows the count, while the stored best changes when a count-up finishes.
 */
#include "game/ui/InGameScript.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/presentation/OnChangeScale.h"
#include "game/settings/Settings.h"
#include "game/ui/PauseScript.h"

namespace octile {

void InGameScript::Preload() { SetActive(false); }

void InGameScript::Pause() { MainCanvas::Main()->pauseScript->PauseGame(); }

void InGameScript::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void InGameScript::Reset() {
  ResetScore();
  // Reading the store again drops a best that was shown but not yet stored.
  bestInt = lastBest = Settings::GetBest();
  ShowBest(bestInt);
  isOverBest = false;
  scoreInt = 0;
}

void InGameScript::ResetScore() {
  if (scoreRuning) StopRoutine(scoreUp);
  scoreInt = 0;
  ShowScore(0);
}

void InGameScript::ResetBest() {
  bestInt = 0;
  Settings::SetBest(0);
}

void InGameScript::SetNewScore(int scoreFillLine, int numberUnit) { UpScoreTxt(scoreFillLine + numberUnit); }

void InGameScript::SetScoreContinue(int value) {
  scoreInt = value;
  ShowScore(value);
}

void InGameScript::UpScoreTxt(int value) {
  if (value <= 0) return;
  if (scorePop) scorePop->OnChange();
  // Saturates: past the largest int the score stays there rather than wrapping negative.
  scoreInt = scoreInt > std::numeric_limits<int>::max() - value ? std::numeric_limits<int>::max() : scoreInt + value;
  // Two count-ups at once would both write the label.
  if (scoreRuning) StopRoutine(scoreUp);
  // From the value on the label, so points arriving mid-count never make it run backwards.
  scoreUp = StartRoutine(ScoreUpAnim(shownScore));
}

engine::Routine InGameScript::ScoreUpAnim(int fromScore) {
  scoreRuning = true;
  // Going from 0 to 40 gives 40 / 12 = 3 a step: 13 steps reach 39 and the 14th is capped at 40. A
  // gain of 5 would give 0, so it is raised to 1.
  const int unitPlus = std::max(1, (scoreInt - fromScore) / kSteps);
  co_await engine::WaitSeconds(kStartWait);
  while (fromScore < scoreInt) {
    co_await engine::WaitSeconds(kStepWait);
    fromScore = std::min(scoreInt, fromScore + unitPlus);
    ShowScore(fromScore);
    if (fromScore > bestInt) {
      bestInt = fromScore;
      ShowBest(bestInt);
    }
  }
  ShowScore(scoreInt);
  // Compared with lastBest because the loop has already raised bestInt, perhaps in an earlier
  // count-up that was cut short.
  if (bestInt > lastBest) {
    Settings::SetBest(bestInt);
    lastBest = bestInt;
    isOverBest = true;
  }
  scoreRuning = false;
}

void InGameScript::ShowScore(int value) {
  shownScore = value;
  scoreTxt->SetText(std::to_string(value));
}

void InGameScript::ShowBest(int value) { bestTxt->SetText(std::to_string(value)); }

}  // namespace octile
