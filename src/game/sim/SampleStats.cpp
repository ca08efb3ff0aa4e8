/*
 * Sorts its own copy of the values once, after which the order statistics are plain index reads.
 */
#include "game/sim/SampleStats.h"

#include <algorithm>
#include <numeric>

namespace octile {

SampleStats SampleStats::Of(std::vector<double> values) {
  SampleStats s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(n);
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  // 25 values give (225 + 9) / 10 = 23, so index 22; one value gives rank 1, index 0.
  const std::size_t rank = (9 * n + 9) / 10;  // ceil(0.9 n), in whole numbers
  s.p90 = values[rank - 1];
  s.max = values.back();
  return s;
}

}  // namespace octile
