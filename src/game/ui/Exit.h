// A timed overlay: holds the game in state Exit for `duration` seconds of game time, then
// puts it at Home or GameOver and hides itself. For scene bindings only.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class Exit : public engine::ComponentT<Exit> {
 public:
  // Scene data.
  float duration = 1;

  void Reset(bool isActive);
  void SetActive(bool isActive);
  void StartWait(bool isHome);

 private:
  engine::Routine Wait(bool isHome);
};

}  // namespace octile
