// Runs every started routine once per frame, after the components' per-frame step.
// Owns the coroutine frames: a stopped or finished routine is destroyed and never resumes.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineOwner;

struct RoutineTask {
  static constexpr std::size_t kMaxBindings = 2;
  std::uint64_t id = 0;
  RoutineOwner* owner = nullptr;
  Routine::Handle root;
  coro::coroutine_handle<> current;  // the innermost routine, the one that waits
  WaitKind wait = WaitKind::None;
  std::uint64_t waitFrame = 0;  // frame in which the wait began
  double waitStart = 0;         // clock reading when the wait began
  float waitSeconds = 0;
  bool running = false;
  bool finished = false;
  bool stopped = false;
  std::array<LifeFlag, kMaxBindings> bound{};  // ended once any of these is set
};

// A weak reference to a started routine; stale once the routine has ended.
struct RoutineHandle {
  RoutineTask* task = nullptr;
  std::uint64_t id = 0;
  bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The scheduler that Component::StartRoutine uses: the one most recently constructed and alive.
  static RoutineScheduler& Current();

  RoutineHandle Start(RoutineOwner* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const RoutineOwner* owner);
  bool IsRunning(RoutineHandle handle) const;

  // One step for every routine whose wait is over. `frame` is the frame being run.
  void Step(std::uint64_t frame);

  std::size_t liveCount() const { return live_; }

  // Called by the awaiters while a routine suspends.
  static void BeginWait(RoutineTask* task, coro::coroutine_handle<> current, WaitKind kind, float seconds);
  static void Bind(RoutineTask* task, LifeFlag flag);

 private:
  bool Ready(const RoutineTask& t, std::uint64_t frame) const;
  static bool BoundGone(const RoutineTask& t);
  void Resume(RoutineTask* t);
  void End(RoutineTask* t);
  void Detach(RoutineTask* t);
  void Retire(RoutineTask* t);
  void Compact();

  std::deque<RoutineTask> storage_;  // stable addresses; tasks are reused
  std::vector<RoutineTask*> free_;
  std::vector<RoutineTask*> active_;  // in start order
  std::uint64_t nextId_ = 1;
  std::size_t live_ = 0;
  bool needsCompact_ = false;
  RoutineScheduler* previous_ = nullptr;
};

}  // namespace engine
