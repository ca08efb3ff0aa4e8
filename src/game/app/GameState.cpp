/*
 * Overwrites process-wide statics, which would otherwise carry one game's values into the next
 * scene build.
 */
#include "game/app/GameState.h"

#include "game/app/MainState.h"
#include "game/settings/PlayModeState.h"

namespace octile {

void ResetGameState() {
  MainState::SetState(MainState::State::Home);
  MainState::typePlay = MainState::TypePlay::Normal;
  PlayModeState::CURRENT_CUBE_COLOR = 0;
}

}  // namespace octile
