// The process's resident memory, for long runs that watch for growth.
#pragma once

#include <cstdint>

namespace engine {

class ProcessMemory {
 public:
  // Resident set size now, and the largest it has been; 0 where the platform cannot tell.
  static std::uint64_t ResidentBytes();
  static std::uint64_t PeakResidentBytes();
};

}  // namespace engine
