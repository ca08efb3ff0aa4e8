// Run-time flags shared across the game (not stored between runs).
#pragma once

#include "game/settings/GameDefine.h"

namespace octile {

class PlayModeState {
 public:
  PlayModeState() = delete;

  // The games-service sign-in has succeeded.
  static inline bool authenticated = false;
  // Colour of the piece last previewed or placed: the ghost's sprite, the burst's colour.
  static inline int CURRENT_CUBE_COLOR = 0;
  // The board side as the particle effects assume it.
  static constexpr int BOARD_SIZE = GameDefine::boardSide;
};

}  // namespace octile
