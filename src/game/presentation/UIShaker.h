// A wobble about the world z axis, repeated for ever: 0 -> fromAngle over a quarter of
// `duration`, -> toAngle over half, -> 0 over the last quarter, then a rest of `delay` seconds
// (scaled time). Restarts from no turn each time it is enabled.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class UIShaker : public engine::ComponentT<UIShaker> {
 public:
  float preDelay = 0;
  float duration = 1;
  float delay = 0.5f;
  float fromAngle = 10;
  float toAngle = -10;

  void OnEnable() override;
  // Keeps the scene values for Reset (when duration is not 0).
  void Start() override;
  // The scene values back and wobbling on; nothing when the scene's delay was 0.
  void Reset();
  // The wobble under way finishes; no new one starts until Resume.
  void Pause() { running = false; }
  void Resume() { running = true; }
  // Wobbles of this length and these angles, one after the other without a rest.
  void ShakeVibrate(float duration, float fromAngle, float toAngle);

 private:
  engine::Routine StartRotate();
  // One phase: z from `from` to `to` (both re-read every pass) over `length` seconds.
  engine::Routine Turn(const float* from, const float* to, float length);

  float preDelayOrigin = 0, durationOrigin = 0, delayOrigin = 0, fromAngleOrigin = 0, toAngleOrigin = 0;
  bool running = true;
};

}  // namespace octile
