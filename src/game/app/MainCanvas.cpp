#include "game/app/MainCanvas.h"

#include "engine/app/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/AutoPlay.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/pieces/Tutorial.h"
#include "game/presentation/FaderControl.h"
#include "game/services/AdsControl.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"
#include "game/ui/PauseScript.h"
#include "game/ui/StartGameScript.h"

namespace octile {

namespace {
constexpr float kFirstDealDelay = 0.7f;
}

void MainCanvas::Awake() {
  mainCanvas = this;
  engine::Application::SetStayHandler([this] { GoHome(); });
}

void MainCanvas::OnDestroy() {
  if (mainCanvas != this) return;
  mainCanvas = nullptr;
  engine::Application::SetStayHandler({});
}

void MainCanvas::Start() {
  Preload();
  Reset(false);
}

void MainCanvas::Preload() {
  MainState::SetState(MainState::State::Ingame);
  CheckPreloadTutorial();
  MainObjControl::Instant()->Preload();
  if (MainState::typePlay == MainState::TypePlay::Tutorial) MainObjControl::Instant()->tutorial->Show();
  inGameScript->SetActive(false);
  lostScript->Preload();
  pauseScript->CheckSound();
  pauseScript->CheckMarks();
}

void MainCanvas::CheckPreloadTutorial() {
  // Counted at once, so a tutorial left unfinished is not offered again. A scene built
  // without a tutorial plays an ordinary game, and so does the demo (it cannot follow the
  // tutorial's finger), leaving the tutorial to the player's own first start.
  const MainObjControl& reg = *MainObjControl::Instant();
  const bool demo = reg.autoPlay && reg.autoPlay->enabled();
  if (reg.tutorial && !demo && Settings::GetTimePlay() == 0) {
    MainState::typePlay = MainState::TypePlay::Tutorial;
    Settings::SetTimePlay(1);
  } else {
    MainState::typePlay = MainState::TypePlay::Normal;
  }
}

void MainCanvas::Reset(bool isIngame) {
  if (isIngame) {
    MainState::SetState(MainState::State::Ingame);
    faderScript->FadeInPanel(inGameScript->group);
  } else {
    inGameScript->group->SetAlpha(1);
    inGameScript->SetActive(true);
  }
  inGameScript->Reset();
  lostScript->Reset();
  pauseScript->SetActive(false);
  faderScript->Reset();
  EffectGrid();
  if (AdsControl* ads = AdsControl::Instance()) ads->ShowBanner();
}

void MainCanvas::GoHome() {
  if (MainState::state == MainState::State::Home) return;
  MainObjControl& reg = *MainObjControl::Instant();
  reg.grid->SetAllBlock();
  reg.nextViewerCtr->SetAllBlock();
  reg.planeViewCrt->SetAllBlock();
  reg.helpCtr->HideAllBlock();
  Reset(true);  // restores the game just saved
  if (lostScript->startGameScript) lostScript->startGameScript->Show();
}

void MainCanvas::EffectGrid() {
  MainObjControl& reg = *MainObjControl::Instant();
  if (MainState::typePlay == MainState::TypePlay::Tutorial) {
    reg.screenCtr->StartNoAnim();
    return;
  }
  // A saved game that can't be restored starts a new one instead.
  if (reg.grid->LoadDataSave()) return;
  reg.screenCtr->StartAnim();
  StartRoutine(loadPattemDelay());
}

engine::Routine MainCanvas::loadPattemDelay() {
  co_await engine::WaitSeconds(kFirstDealDelay);
  MainObjControl::Instant()->nextViewerCtr->GetNewPattems();
}

}  // namespace octile
