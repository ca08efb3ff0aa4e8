/*
 * Asks the kernel for resident memory, now from /proc and at its peak from getrusage, and returns
 * bytes, or 0 on failure.
 */
#include "engine/platform/ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace engine {

std::uint64_t ProcessMemory::ResidentBytes() {
  // statm: total and resident pages.
  std::ifstream statm("/proc/self/statm");
  std::uint64_t total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  // 2,560 pages of 4,096 bytes give 10,485,760.
  return page > 0 ? resident * static_cast<std::uint64_t>(page) : 0;
}

std::uint64_t ProcessMemory::PeakResidentBytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

}  // namespace engine
