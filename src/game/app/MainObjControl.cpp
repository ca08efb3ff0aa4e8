#include "game/app/MainObjControl.h"

#include "engine/base/Time.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/effects/ParticleManager.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/Tutorial.h"
#include "game/settings/GameDefine.h"
#include "game/ui/ScoreCtr.h"

namespace octile {

void MainObjControl::Awake() {
  engine::Time::SetTargetFrameRate(60);
  engine::Time::SetTimeScale(1);
  screenCtr->Fix(grid->numberRow, grid->numberCol);
  main = this;
}

void MainObjControl::OnDestroy() {
  if (main == this) main = nullptr;
}

void MainObjControl::Preload() {
  grid->Preload();
  if (pattemCreater) pattemCreater->WarmPool(grid->numberRow * grid->numberCol);
  // Bursts for a clear of two lines of one colour; a bigger clear grows its pool once.
  if (ParticleManager* bursts = ParticleManager::Instance()) bursts->WarmPools(2 * GameDefine::boardSide);
  nextViewerCtr->Preload();
  if (tutorial) tutorial->Preload();
  scoreCtr->Preload();
}

}  // namespace octile
