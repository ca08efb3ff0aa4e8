#include "engine/base/Time.h"

#include <gtest/gtest.h>

#include "engine/core/ManualApp.h"

namespace engine {
namespace {

// A stall never becomes one huge game step, and a clock that runs back never a negative one;
// real time still counts the whole stall.
TEST(Time, TheFrameTimeIsClampedAndRealTimeIsNot) {
  struct Case {
    float dt;
    float scale;
    float unscaled;
    float scaled;
  };
  const Case cases[] = {
      {1.0f / 60, 1, 1.0f / 60, 1.0f / 60},
      {Time::kMaxDeltaTime, 1, Time::kMaxDeltaTime, Time::kMaxDeltaTime},
      {10, 1, Time::kMaxDeltaTime, Time::kMaxDeltaTime},
      {10, 2, Time::kMaxDeltaTime, 2 * Time::kMaxDeltaTime},
      {10, 0, Time::kMaxDeltaTime, 0},
      {-0.5f, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "dt " << k.dt << ", time scale " << k.scale);
    test::ManualApp run;
    Time::SetTimeScale(k.scale);
    const double real = Time::realtimeSinceStartupAsDouble();
    const double scaled = Time::timeAsDouble();
    run.Step(1, k.dt);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), k.unscaled);
    EXPECT_FLOAT_EQ(Time::deltaTime(), k.scaled);
    EXPECT_NEAR(Time::timeAsDouble() - scaled, k.scaled, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - real, k.dt < 0 ? 0 : k.dt, 1e-6);
    Time::SetTimeScale(1);
  }
}

}  // namespace
}  // namespace engine
