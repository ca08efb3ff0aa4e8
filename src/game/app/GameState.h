// The game's own globals (MainState, PlayModeState) as a fresh start has them.
#pragma once

namespace octile {

// Home, a normal game, colour 0. The games-service sign-in is the process's and is kept. The
// game scene's builder calls it, so every build of the scene (and every test) starts alike.
void ResetGameState();

}  // namespace octile
