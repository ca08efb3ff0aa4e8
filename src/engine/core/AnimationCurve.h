// An easing curve authored as keys (time, value, tangents), evaluated as a cubic Hermite
// spline between neighbouring keys and held flat outside the keys' time range.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // 0 for a curve without keys.
  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe key);

 private:
  std::vector<Keyframe> keys_;
};

// [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]; tangents default to 0.
void from_json(const nlohmann::json& j, Keyframe& key);
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace engine
