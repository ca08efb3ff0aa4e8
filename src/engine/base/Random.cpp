/*
 * Draws its numbers from one shared engine, so an extra draw anywhere shifts the results after it.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
std::uint64_t gSeed = 0;
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(0);
  return engine;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  gSeed = seed;
  Engine().seed(seed);
}

std::uint64_t Random::seed() { return gSeed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range draws nothing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 random bits over [0, 2^24] inclusive give both ends.
  const auto bits = static_cast<float>(Engine()() % ((1u << 24) + 1));
  // Floats hold integers up to 2^24 exactly: the largest draw, 16777216, divides to exactly 1.
  return minInclusive + (maxInclusive - minInclusive) * (bits / static_cast<float>(1u << 24));
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
