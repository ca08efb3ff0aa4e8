// What the command line asks of the game scene, beyond its scene data.
#pragma once

#include <optional>

#include "game/rules/DemoChooser.h"

namespace octile {

struct GameOptions {
  // The demo autoplay plays, at the scene data's time scale unless one is given.
  bool demo = false;
  std::optional<int> demoTimeScale;
  DemoChooser::Policy demoPolicy = DemoChooser::Policy::FirstFit;
};

}  // namespace octile
