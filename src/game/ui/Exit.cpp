/*
 * StartWait shows the object, then starts Wait, which sets the state on entry and again after the
 * pause.
 */
#include "game/ui/Exit.h"

#include "engine/core/GameObject.h"
#include "game/app/MainState.h"

namespace octile {

void Exit::Reset(bool isActive) { SetActive(isActive); }

void Exit::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void Exit::StartWait(bool isHome) {
  SetActive(true);
  StartRoutine(Wait(isHome));
}

engine::Routine Exit::Wait(bool isHome) {
  MainState::SetState(MainState::State::Exit);
  co_await engine::WaitSeconds(duration);
  MainState::SetState(isHome ? MainState::State::Home : MainState::State::GameOver);
  // Comes last because deactivating the object also stops its routines.
  SetActive(false);
}

}  // namespace octile
