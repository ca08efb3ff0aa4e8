#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/base/Time.h"
#include "engine/routine/RoutineOwner.h"

namespace engine {

namespace {
RoutineScheduler* gCurrent = nullptr;
// Float frame times summed up fall a hair short of round targets (70 x 0.01f < 0.7f).
constexpr double kWaitTolerance = 1e-6;

double ClockFor(WaitKind kind) {
  switch (kind) {
    case WaitKind::Scaled: return Time::timeAsDouble();
    case WaitKind::Unscaled: return Time::unscaledTimeAsDouble();
    case WaitKind::Real: return Time::realtimeSinceStartupAsDouble();
    default: return 0;
  }
}
}  // namespace

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    p.task->current = p.continuation;
    return p.continuation;  // the awaiting routine goes on in this same step
  }
  p.task->finished = true;
  return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& cp = child.handle().promise();
  cp.task = parent.promise().task;
  cp.continuation = parent;
  cp.task->current = child.handle();
  return child.handle();  // run the child's first step now
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler::BeginWait(h.promise().task, h, WaitKind::NextFrame, 0);
}

bool BindTo::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler::Bind(h.promise().task, flag);
  return false;
}

template <WaitKind Kind>
void WaitFor<Kind>::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler::BeginWait(h.promise().task, h, Kind, seconds);
}
template struct WaitFor<WaitKind::Scaled>;
template struct WaitFor<WaitKind::Unscaled>;
template struct WaitFor<WaitKind::Real>;

RoutineScheduler::RoutineScheduler() : previous_(gCurrent) { gCurrent = this; }

RoutineScheduler::~RoutineScheduler() {
  // Owners still alive, as a component stops its own routines when freed.
  for (std::size_t i = 0; i < active_.size(); ++i) Retire(active_[i]);
  if (gCurrent == this) gCurrent = previous_;
}

RoutineScheduler& RoutineScheduler::Current() {
  assert(gCurrent && "no routine scheduler alive");
  return *gCurrent;
}

void RoutineScheduler::BeginWait(RoutineTask* task, coro::coroutine_handle<> current, WaitKind kind, float seconds) {
  task->current = current;
  task->wait = kind;
  task->waitFrame = Time::frameCount();
  task->waitStart = ClockFor(kind);
  task->waitSeconds = seconds;
}

void RoutineScheduler::Bind(RoutineTask* task, LifeFlag flag) {
  for (LifeFlag& slot : task->bound) {
    if (slot == flag) return;  // bound already (two children binding one object)
    if (!slot) {
      slot = std::move(flag);
      return;
    }
  }
  assert(false && "a routine is bound to more objects than RoutineTask::kMaxBindings");
}

bool RoutineScheduler::BoundGone(const RoutineTask& t) {
  for (const LifeFlag& flag : t.bound)
    if (flag && *flag) return true;
  return false;
}

RoutineHandle RoutineScheduler::Start(RoutineOwner* owner, Routine routine) {
  if (!routine.valid()) return {};
  RoutineTask* t;
  if (!free_.empty()) {
    t = free_.back();
    free_.pop_back();
    *t = RoutineTask{};
  } else {
    t = &storage_.emplace_back();
  }
  t->id = nextId_++;
  t->owner = owner;
  t->root = routine.Release();
  t->current = t->root;
  t->root.promise().task = t;
  active_.push_back(t);
  ++live_;
  if (owner) owner->routineCount_++;
  const RoutineHandle handle{t, t->id};
  Resume(t);
  return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  return h.task && h.task->id == h.id && !h.task->finished && !h.task->stopped;
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (IsRunning(h)) End(h.task);
}

void RoutineScheduler::StopAll(const RoutineOwner* owner) {
  // Index loop: a frame's destructors may start routines.
  for (std::size_t i = 0; i < active_.size() && owner->routineCount_ > 0; ++i) {
    RoutineTask* t = active_[i];
    if (t->owner == owner && !t->finished && !t->stopped) End(t);
  }
}

void RoutineScheduler::End(RoutineTask* t) {
  t->stopped = true;
  Detach(t);                   // the owner may be on its way out while the routine still runs
  if (!t->running) Retire(t);  // a routine stopping itself is retired when its step returns
}

void RoutineScheduler::Detach(RoutineTask* t) {
  if (!t->owner) return;
  t->owner->routineCount_--;
  t->owner = nullptr;
}

bool RoutineScheduler::Ready(const RoutineTask& t, std::uint64_t frame) const {
  if (t.finished || t.stopped || t.running || t.waitFrame >= frame) return false;
  switch (t.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::None: return false;
    default: return ClockFor(t.wait) - t.waitStart + kWaitTolerance >= t.waitSeconds;
  }
}

void RoutineScheduler::Resume(RoutineTask* t) {
  t->wait = WaitKind::None;
  t->running = true;
  t->current.resume();
  t->running = false;
  if (t->finished || t->stopped) Retire(t);
}

void RoutineScheduler::Retire(RoutineTask* t) {
  if (!t->root) return;
  Detach(t);
  Routine::Handle root = std::exchange(t->root, {});  // not const: libc++ 13 has no const destroy()
  t->current = {};
  t->finished = true;
  --live_;
  needsCompact_ = true;
  root.destroy();  // last, as the frame's destructors may call back; awaited children go with it
}

void RoutineScheduler::Step(std::uint64_t frame) {
  // Routines started during this step are appended; they began their wait this frame and skip it.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask* t = active_[i];
    if (t->root && !t->running && BoundGone(*t)) End(t);  // its target is destroyed: never resumed
    else if (Ready(*t, frame)) Resume(t);
  }
  if (needsCompact_) Compact();
}

void RoutineScheduler::Compact() {
  auto keep = std::remove_if(active_.begin(), active_.end(), [this](RoutineTask* t) {
    if (t->root) return false;
    t->id = 0;
    free_.push_back(t);
    return true;
  });
  active_.erase(keep, active_.end());
  needsCompact_ = false;
}

}  // namespace engine
