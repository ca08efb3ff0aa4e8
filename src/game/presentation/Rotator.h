// A spinner: every frame the object turns about one of its local axes by
// -(frame time x speed x rotateRight) degrees (scaled time). With randomDirect the direction is
// drawn again each time it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace octile {

class Rotator : public engine::Component {
 public:
  float speed = 90;  // degrees a second
  bool randomDirect = false;

  void OnEnable() override;
  void Update() override;
  int direction() const { return rotateRight; }

 protected:
  Rotator() = default;
  Rotator(const Rotator&) = default;
  virtual engine::Vector3 Axis() const = 0;

 private:
  int rotateRight = 1;
};

}  // namespace octile
