#include "game/app/MainObjControl.h"

#include "engine/base/Time.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/board/ShowHelpCtr.h"
#include "game/effects/ParticleManager.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/PlaneView.h"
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
  // Every list of one piece's cells has room for the largest piece, and the hint its markers.
  const std::size_t largest = pattemCreater ? pattemCreater->LargestPiece() : 1;
  nextViewerCtr->Preload(largest);
  if (planeViewCrt) planeViewCrt->ReserveCells(largest);
  if (helpCtr) helpCtr->WarmPool(largest);
  if (tutorial) tutorial->Preload();
  scoreCtr->Preload();
}

}  // namespace octile
