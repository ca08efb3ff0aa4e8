#include "game/sim/SampleStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace octile {
namespace {

TEST(SampleStats, MeanMedianNinetiethPercentileAndMaximum) {
  const struct {
    std::vector<double> values;
    SampleStats expected;
  } cases[] = {
      {{}, {0, 0, 0, 0}},
      {{7}, {7, 7, 7, 7}},
      {{4, 1, 3, 2}, {2.5, 2.5, 4, 4}},                       // even count: the two middle ones averaged
      {{5, 1, 4, 2, 3}, {3, 3, 5, 5}},                        // p90 of five is the fifth (rank 4.5 up)
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {5.5, 5.5, 9, 10}},   // rank 9 exactly, not 10
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {6, 6, 10, 11}},  // rank 9.9 up to 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values.size());
    const SampleStats s = SampleStats::Of(c.values);
    EXPECT_DOUBLE_EQ(s.mean, c.expected.mean);
    EXPECT_DOUBLE_EQ(s.median, c.expected.median);
    EXPECT_DOUBLE_EQ(s.p90, c.expected.p90);
    EXPECT_DOUBLE_EQ(s.max, c.expected.max);
  }
}

}  // namespace
}  // namespace octile
