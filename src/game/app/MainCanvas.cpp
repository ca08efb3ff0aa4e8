#include "game/app/MainCanvas.h"

#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/settings/Settings.h"

namespace octile {

namespace {
constexpr float kFirstDealDelay = 0.7f;
}

void MainCanvas::Awake() { mainCanvas = this; }

void MainCanvas::OnDestroy() {
  if (mainCanvas == this) mainCanvas = nullptr;
}

void MainCanvas::Start() {
  Preload();
  Reset(false);
}

void MainCanvas::Preload() {
  MainState::state = MainState::State::Ingame;
  CheckPreloadTutorial();
  MainObjControl::Instant()->Preload();
}

void MainCanvas::CheckPreloadTutorial() {
  if (Settings::GetTimePlay() == 0) {
    MainState::typePlay = MainState::TypePlay::Tutorial;
    Settings::SetTimePlay(1);
  } else {
    MainState::typePlay = MainState::TypePlay::Normal;
  }
}

void MainCanvas::Reset(bool isIngame) {
  if (isIngame) MainState::state = MainState::State::Ingame;
  EffectGrid();
}

void MainCanvas::EffectGrid() {
  MainObjControl& reg = *MainObjControl::Instant();
  if (MainState::typePlay == MainState::TypePlay::Tutorial) {
    reg.screenCtr->StartNoAnim();
    return;
  }
  if (Settings::GetContinue() != 0) return;
  reg.screenCtr->StartAnim();
  StartRoutine(loadPattemDelay());
}

engine::Routine MainCanvas::loadPattemDelay() {
  co_await engine::WaitSeconds(kFirstDealDelay);
}

}  // namespace octile
