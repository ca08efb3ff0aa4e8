// Every C++ heap allocation of a benchmark program is counted by the global operator new that
// support/AllocationCounter.cpp replaces; a benchmark reads the count before and after the
// frames it measures.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made by operator new (and new[]) since the program started.
std::uint64_t Allocations();

}  // namespace bench
