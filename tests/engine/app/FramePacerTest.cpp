// Which browser animation frames run a game frame, at the displays' rates, on exact times.
#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::FramePacer;

// Game frames run in `seconds` of callbacks at `hz`, and the largest frame time seen.
struct Paced {
  int frames = 0;
  double worst = 0;
};
Paced PaceFor(double hz, double seconds, int fps, double jitter = 0) {
  FramePacer pacer;
  Paced result;
  const int callbacks = static_cast<int>(std::lround(hz * seconds));
  for (int i = 0; i < callbacks; ++i) {
    const double wobble = (i % 2 == 0 ? 1 : -1) * jitter;  // early, late, early ...
    if (auto dt = pacer.Tick(i / hz + (i > 0 ? wobble : 0), fps)) {
      ++result.frames;
      if (i > 0) result.worst = std::max(result.worst, *dt);
    }
  }
  return result;
}

TEST(FramePacer, RunsTheTargetRateOnAnyDisplay) {
  const struct {
    double hz;
    int frames;  // of 10 s at 60 fps
    double worst;
  } cases[] = {
      {60, 600, 1 / 60.0}, {120, 600, 1 / 60.0}, {144, 600, 3 / 144.0},
      {90, 600, 2 / 90.0}, {75, 600, 2 / 75.0},  {30, 300, 1 / 30.0},
  };
  for (const auto& c : cases) {
    const Paced paced = PaceFor(c.hz, 10, 60);
    EXPECT_NEAR(paced.frames, c.frames, 2) << c.hz << " Hz";
    EXPECT_LE(paced.worst, c.worst + 1e-9) << c.hz << " Hz";
  }
}

TEST(FramePacer, AJitteryDisplayAtTheTargetRateDropsNoFrame) {
  const Paced paced = PaceFor(60, 10, 60, 0.002);  // callbacks 2 ms early and late by turns
  EXPECT_EQ(paced.frames, 600);
}

TEST(FramePacer, TheFirstCallbackRunsAFrameOfOnePeriod) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Tick(5.0, 60), 1 / 60.0);
  EXPECT_EQ(pacer.Tick(5.005, 60), std::nullopt);
  EXPECT_NEAR(*pacer.Tick(5.0 + 1 / 60.0, 60), 1 / 60.0, 1e-12);
}

TEST(FramePacer, AfterAStallTheBeatStartsAgainWithoutACatchUpBurst) {
  FramePacer pacer;
  ASSERT_TRUE(pacer.Tick(0, 60));
  const auto late = pacer.Tick(3.0, 60);  // a hidden page: no callbacks for 3 s
  ASSERT_TRUE(late);
  EXPECT_DOUBLE_EQ(*late, 3.0) << "the real time passes on; Time clamps it";
  EXPECT_EQ(pacer.Tick(3.005, 60), std::nullopt);
  EXPECT_TRUE(pacer.Tick(3.0 + 1 / 60.0, 60));
}

TEST(FramePacer, NoTargetRateRunsEveryCallback) { EXPECT_EQ(PaceFor(144, 1, 0).frames, 144); }

}  // namespace
