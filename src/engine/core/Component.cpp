#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {

// A routine never outlives its owner, even one started in a scene that was never begun.
Component::~Component() { StopAllRoutines(); }

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awake_ || !gameObject_->activeInHierarchy() || !gameObject_->hooksLive()) return;
  if (enabled) GameObject::EnableHooks(*this);
  else GameObject::DisableHooks(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (gameObject_ && gameObject_->isDestroyed()) return {};
  // Deactivating stops an object's routines, so one started while it is inactive would run
  // unowned until the next deactivation: refused, and said, since it is a wiring mistake.
  if (gameObject_ && !gameObject_->activeInHierarchy()) {
    Log::Line("Routine not started: \"" + gameObject_->name() + "\" is inactive");
    return {};
  }
  return RoutineScheduler::Current().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle); }

void Component::StopAllRoutines() {
  if (routineCount() > 0) RoutineScheduler::Current().StopAll(this);
}

}  // namespace engine
