#include "game/sim/ResidentTrend.h"

#include <algorithm>

namespace octile {

void ResidentTrend::Add(double gameSeconds, std::uint64_t residentBytes) {
  if (count_++ == 0) first_ = least_ = most_ = residentBytes;
  least_ = std::min(least_, residentBytes);
  most_ = std::max(most_, residentBytes);
  last_ = residentBytes;
  // The first half warms pools and caches; growth after it is what a leak would show.
  if (gameSeconds >= secondHalfFrom_ && halfCount_++ == 0) half_ = residentBytes;
}

}  // namespace octile
