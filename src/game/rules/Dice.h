// Where the rules' random draws come from: the game's generator in play, a fixed sequence in a
// test.
#pragma once

namespace octile {

class Dice {
 public:
  virtual ~Dice() = default;
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace octile
