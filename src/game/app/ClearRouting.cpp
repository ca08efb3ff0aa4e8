/*
 * Hands one clear to the particle manager, the score popups and the HUD in turn, and keeps no
 * state of its own.
 */
#include "game/app/ClearRouting.h"

#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/effects/ParticleManager.h"
#include "game/settings/GameDefine.h"
#include "game/ui/InGameScript.h"
#include "game/ui/ScoreCtr.h"

namespace octile {

namespace {

engine::Vector2 CenterOf(const std::vector<engine::Vector2>& points) {
  engine::Vector2 sum;
  for (engine::Vector2 p : points) sum += p;
  // An empty list would divide by zero; the one caller asks only when the line score is above 0.
  return sum / static_cast<float>(points.size());
}

}  // namespace

void RouteCleared(const Grid::Cleared& cleared) {
  ParticleManager::Instance()->DestroyPentominoParticle(cleared.positions, cleared.color);
  const int score = GameDefine::GetScore(cleared.lines);
  if (score > 0) {
    ScoreCtr* popups = MainObjControl::Instant()->scoreCtr;
    popups->StartRoutine(popups->DelayShowScore(CenterOf(cleared.centers), score, cleared.lines));
  }
  // Stands outside the if, so the placed cells count even when the bonus is 0.
  MainCanvas::Main()->inGameScript->UpScoreTxt(score + cleared.placedCells);
}

}  // namespace octile
