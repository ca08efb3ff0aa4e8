// The simulator's scores as an SVG bar chart: games per score range, with the mean and the
// median marked.
#pragma once

#include <string>
#include <vector>

namespace octile {

class ScoreHistogram {
 public:
  static constexpr int kTargetBins = 25;

  // The width of one bar: 1, 2 or 5 times a power of ten, so about kTargetBins bars cover 0..max.
  static int BinWidth(int maxScore);
  static std::string Svg(const std::vector<int>& scores, const std::string& title);
};

}  // namespace octile
