// Timed routines as C++20 coroutines: the routine type, its promise and the awaiters.
// Game code only writes `co_await` on these; the scheduler (RoutineScheduler.h) drives them.
//
//   Routine Blink(SpriteRenderer* r) {
//     for (;;) { r->SetEnabled(!r->enabled()); co_await WaitSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(renderer));
//
// Rules: starting a routine runs its first step inside the start call, up to its first wait.
// A wait begun in frame k never resumes in frame k. `co_await otherRoutine` runs the other
// routine in place; the awaiting routine continues in the step in which the other ends.
// `co_await BindTo(obj->lifetime())` ties the started routine to an object it does not own: once
// the object is destroyed the routine is ended (its frames freed) without being resumed, so it
// never touches a freed target.
//
// Edges: a routine must not throw; an exception leaving one ends the program (std::terminate),
// as the frame it came from can't be resumed or unwound safely. Under --fixed-dt the scaled and
// unscaled clocks advance by the fixed step, but WaitRealSeconds waits on the wall clock
// (real time since start), so a run's real-time waits are not reproducible frame for frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routine/Coroutine.h"
#include "engine/routine/RoutineFramePool.h"

namespace engine {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    coro::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;            // the scheduled root this frame runs under
    coro::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::Free(frame, size); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

enum class WaitKind : std::uint8_t { None, NextFrame, Scaled, Unscaled, Real };

// Set once what it stands for is destroyed; shared by the object and the routines bound to it.
using LifeFlag = std::shared_ptr<const bool>;

// Binds the started routine this runs in (an awaited child binds its root) to `flag`; never
// suspends. A routine holds at most RoutineTask::kMaxBindings bindings.
struct BindTo {
  LifeFlag flag;
  explicit BindTo(LifeFlag f) : flag(std::move(f)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the first later frame at which `seconds` of the given clock have passed.
template <WaitKind Kind>
struct WaitFor {
  float seconds;
  explicit WaitFor(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

using WaitSeconds = WaitFor<WaitKind::Scaled>;            // scaled game time (stops at time scale 0)
using WaitUnscaledSeconds = WaitFor<WaitKind::Unscaled>;  // unscaled frame time
using WaitRealSeconds = WaitFor<WaitKind::Real>;          // real time since start

}  // namespace engine
