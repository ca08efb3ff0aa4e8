// The rules' draws from the game's one random generator.
#pragma once

#include "engine/base/Random.h"
#include "game/rules/Dice.h"

namespace octile {

class RandomDice final : public Dice {
 public:
  int Range(int minInclusive, int maxExclusive) override { return engine::Random::Range(minInclusive, maxExclusive); }
};

}  // namespace octile
