#include "game/ui/ListenBackButton.h"

#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainState.h"
#include "game/services/LeaderboardPanel.h"
#include "game/ui/LostScript.h"
#include "game/ui/PauseScript.h"

namespace octile {

namespace {
// Frame times add up as floats: twelve 1/60 s frames are a hair over 0.2 s.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void ListenBackButton::Update() {
  if (!engine::Input::backDown() || engine::Time::timeAsDouble() - time <= kGap + kTimeTolerance) return;
  // An open leaderboard takes the press: it closes and the screen beneath stays as it is.
  if (LeaderboardPanel* board = LeaderboardPanel::Instance(); board && board->IsShown()) {
    board->Close();
    time = engine::Time::timeAsDouble();
    return;
  }
  switch (MainState::state) {
    case MainState::State::Home: HomeBack(); break;
    case MainState::State::Ingame: IngameBack(); break;
    case MainState::State::GameOver: GameOverBack(); break;
    case MainState::State::Pause: PauseBack(); break;
    case MainState::State::Waiting:
    case MainState::State::Exit: break;
  }
  time = engine::Time::timeAsDouble();
}

void ListenBackButton::HomeBack() { engine::Application::Quit(); }

void ListenBackButton::IngameBack() { MainCanvas::Main()->pauseScript->PauseGame(); }

void ListenBackButton::GameOverBack() { MainCanvas::Main()->lostScript->TryAgainButton(); }

void ListenBackButton::PauseBack() { MainCanvas::Main()->pauseScript->UnPause(); }

}  // namespace octile
