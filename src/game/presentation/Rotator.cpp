/*
 * Turns the object each frame about the axis a subclass supplies.
 */
#include "game/presentation/Rotator.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/Transform.h"

namespace octile {

void Rotator::OnEnable() {
  if (randomDirect) rotateRight = engine::Random::value() > 0.5f ? -1 : 1;
}

void Rotator::Update() {
  // At speed 90, a 0.02 s frame turns it -1.8 degrees when rotateRight is 1.
  transform().Rotate(Axis(), -(engine::Time::deltaTime() * speed * static_cast<float>(rotateRight)));
}

}  // namespace octile
