// Mean, median, 90th percentile and maximum of a list of values.
#pragma once

#include <vector>

namespace octile {

struct SampleStats {
  double mean = 0;
  double median = 0;  // the middle value; the mean of the two middle ones for an even count
  double p90 = 0;     // the smallest value at or above 90 % of the values (nearest rank)
  double max = 0;

  // All zero for no values.
  static SampleStats Of(std::vector<double> values);
};

}  // namespace octile
