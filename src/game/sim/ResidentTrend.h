// Resident memory over a long run as a few running figures (first, least, most, last, and the
// growth over the second half), the same size however long the run: the soak's own bookkeeping
// never shows up in the memory it measures.
#pragma once

#include <cstdint>

namespace octile {

class ResidentTrend {
 public:
  // The second half starts at this game time (half the planned length).
  explicit ResidentTrend(double secondHalfFrom) : secondHalfFrom_(secondHalfFrom) {}

  void Add(double gameSeconds, std::uint64_t residentBytes);

  std::uint64_t count() const { return count_; }
  std::uint64_t first() const { return first_; }
  std::uint64_t least() const { return least_; }
  std::uint64_t most() const { return most_; }
  std::uint64_t last() const { return last_; }
  // Whether a sample fell in the second half; the growth is last minus the first such sample.
  bool reachedSecondHalf() const { return halfCount_ > 0; }
  double secondHalfGrowth() const { return static_cast<double>(last_) - static_cast<double>(half_); }

 private:
  double secondHalfFrom_;
  std::uint64_t count_ = 0;
  std::uint64_t halfCount_ = 0;
  std::uint64_t first_ = 0, least_ = 0, most_ = 0, last_ = 0, half_ = 0;
};

}  // namespace octile
