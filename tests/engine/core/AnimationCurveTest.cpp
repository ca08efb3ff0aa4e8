/*
 * Checks keyframe curves from three sides: the value at a time, the order of the keys, and reading
 * from JSON. Evaluation runs as one parameterized test over a table of cases that share a few
 * constant curves, with expected results that follow cubic Hermite interpolation between
 * neighbouring keys. Outside the keys the nearest key's value holds, and a curve without keys
 * gives 0.
 */
#include "engine/core/AnimationCurve.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/base/Json.h"

namespace engine {
namespace {

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float t;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CurveCase.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name << " at " << c.t; }

class AnimationCurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluate, GivesTheCurveValue) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name << " at t = " << c.t;
}

// Out of 0 with slope 4, into 1 with slope -2: rises past 1 before settling back.
const AnimationCurve kOvershoot({{0, 0, 0, 4}, {1, 1, -2, 0}});
// From value 2 at time 0 to 6 at time 2, a slope of 2: time 0.5 gives 3.
const AnimationCurve kLinear = AnimationCurve::Linear(0, 2, 2, 6);
const AnimationCurve kSingle({{0.5f, 3, 1, 1}});
const AnimationCurve kThreeKeys({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});

// For the overshoot at 0.5 the end value adds 0.5 * 1, the out slope 0.125 * 4 and the in slope
// -0.125 * -2, together 1.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveEvaluate,
    ::testing::Values(CurveCase{"linear start", kLinear, 0, 2}, CurveCase{"linear quarter", kLinear, 0.5f, 3},
                      CurveCase{"linear middle", kLinear, 1, 4}, CurveCase{"linear end", kLinear, 2, 6},
                      CurveCase{"linear before", kLinear, -3, 2}, CurveCase{"linear after", kLinear, 9, 6},
                      CurveCase{"overshoot middle", kOvershoot, 0.5f, 1.25f},
                      CurveCase{"overshoot past one", kOvershoot, 0.75f, 1.3125f},
                      CurveCase{"overshoot end", kOvershoot, 1, 1}, CurveCase{"overshoot after", kOvershoot, 1.5f, 1},
                      CurveCase{"single key before", kSingle, -1, 3}, CurveCase{"single key on", kSingle, 0.5f, 3},
                      CurveCase{"single key after", kSingle, 7, 3}, CurveCase{"middle key", kThreeKeys, 0.5f, 1},
                      // Flat tangents ease: halfway through a segment is halfway in value.
                      CurveCase{"flat ease", kThreeKeys, 0.75f, 0.5f},
                      CurveCase{"flat ease early", kThreeKeys, 0.125f, 0.15625f},
                      CurveCase{"no keys", AnimationCurve(), 0.3f, 0}),
    test::ByName);

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
  AnimationCurve curve({{1, 10}, {0, 0}});
  curve.AddKey({0.5f, 20});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_EQ(curve.keys()[1].time, 0.5f);
  EXPECT_EQ(curve.keys()[2].time, 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 20);
}

TEST(AnimationCurve, ReadsKeysFromJsonWithTangentsDefaultingToZero) {
  const auto j = nlohmann::json::parse(R"([
    {"time": 1, "value": 1, "inTangent": -2},
    {"time": 0, "value": 0, "outTangent": 4}
  ])");
  // The keys arrive last first, so this also covers sorting; they match kOvershoot, hence 1.3125
  // at 0.75.
  const auto curve = j.get<AnimationCurve>();
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_EQ(curve.keys()[0].inTangent, 0);
  EXPECT_EQ(curve.keys()[0].outTangent, 4);
  EXPECT_EQ(curve.keys()[1].outTangent, 0);
  EXPECT_NEAR(curve.Evaluate(0.75f), 1.3125f, 1e-5f);
}

TEST(AnimationCurve, RejectsAKeyWithoutAValue) {
  // Unlike a tangent, a value has no default to fall back on.
  EXPECT_THROW(nlohmann::json::parse(R"([{"time": 0}])").get<AnimationCurve>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace engine
