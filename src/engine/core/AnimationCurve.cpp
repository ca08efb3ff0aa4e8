/*
 * Holds keys in time order and joins them with cubic Hermite segments, staying at the end values
 * outside them. The constructor sorts and AddKey inserts in place, because Evaluate finds its
 * segment by binary search. Keys from JSON pass through the constructor, so they may come in any
 * order.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

#include "engine/base/Json.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys at the same time keep their given order; AddKey likewise puts a new key after
  // its equals.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time get a flat slope instead of a division by zero.
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key strictly after t; its predecessor starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  // t is strictly inside the curve here, so `next` has a predecessor, and a.time <= t < b.time
  // keeps the span above zero.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float s = (t - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time, so the span scales them to the segment. Linear(0, 0, 2, 10) at
  // t = 1 has slope 5, span 2 and s = 0.5: 0 + 1.25 + 5 - 1.25 = 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void from_json(const nlohmann::json& j, Keyframe& key) {
  key.time = j.at("time").get<float>();
  key.value = j.at("value").get<float>();
  key.inTangent = j.value("inTangent", 0.0f);
  key.outTangent = j.value("outTangent", 0.0f);
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
  curve = AnimationCurve(j.get<std::vector<Keyframe>>());
}

}  // namespace engine
