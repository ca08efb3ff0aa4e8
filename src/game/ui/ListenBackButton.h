// The back key (Escape on the desktop) as the action that fits the game state: quit at Home,
// pause in a game, try-again on the game-over screen, resume when paused. A press within
// 0.2 s of game time of the last one handled is ignored. An open leaderboard is closed first.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class ListenBackButton : public engine::ComponentT<ListenBackButton> {
 public:
  static constexpr double kGap = 0.2;

  void Update() override;

 private:
  void HomeBack();
  void IngameBack();
  void GameOverBack();
  void PauseBack();

  double time = -1;  // game time of the last handled press
};

}  // namespace octile
