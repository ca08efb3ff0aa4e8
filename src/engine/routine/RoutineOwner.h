// What routines run on (a Component): the scheduler keeps the count of its live routines, so
// stopping them all costs nothing when there are none.
#pragma once

#include <cstdint>

namespace engine {

class RoutineOwner {
 public:
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;

 protected:
  RoutineOwner() = default;
  ~RoutineOwner() = default;
  std::uint32_t routineCount() const { return routineCount_; }

 private:
  friend class RoutineScheduler;
  std::uint32_t routineCount_ = 0;
};

}  // namespace engine
