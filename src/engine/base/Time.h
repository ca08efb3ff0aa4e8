// Frame time. One clock per process, advanced by App once per frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of the current frame, scaled by timeScale and unscaled.
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // Scaled seconds since start; unscaled seconds since start; real seconds since start.
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static double realtimeSinceStartupAsDouble() { return realtime_; }
  // Frames begun so far; the first frame is 1.
  static std::uint64_t frameCount() { return frameCount_; }

  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // A long stall (a breakpoint, a slow disk) never becomes one huge game step.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  // App only: starts a new frame. `unscaledDt` is clamped to kMaxDeltaTime; `realDt` is not.
  static void BeginFrame(float unscaledDt, double realDt);
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline std::uint64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline int targetFrameRate_ = 60;
};

}  // namespace engine
