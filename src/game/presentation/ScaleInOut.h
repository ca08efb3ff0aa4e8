// A pulse, for ever: the local scale from 1 to `to` over `duration` seconds, held one frame,
// back to 1 over `duration`, and again at once (scaled time). Each StartAnim adds a pulse.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace octile {

class ScaleInOut : public engine::ComponentT<ScaleInOut> {
 public:
  engine::Vector3 to{1.1f, 1.1f, 1.1f};
  float duration = 0.5f;

  bool iSActive() const;
  void SetActive(bool isActive);
  void StartAnim();

 private:
  engine::Routine StartScaleInOut();
};

}  // namespace octile
