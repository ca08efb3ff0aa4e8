// Every heap allocation of a benchmark program is counted: C's malloc family is replaced (on
// glibc, forwarding to its own allocator), so allocations made inside SDL and the C library
// count as well as operator new, which allocates through malloc. A benchmark reads the count
// before and after the frames it measures. Under the sanitizers, which own malloc, only
// operator new is counted.
#pragma once

#include <cstdint>

namespace bench {

// Allocations (malloc, calloc, realloc, the aligned ones, and operator new) since the start.
std::uint64_t Allocations();
// The same made by the calling thread only.
std::uint64_t ThreadAllocations();
// False when only operator new is seen (a sanitized build).
bool CountsMalloc();

}  // namespace bench
