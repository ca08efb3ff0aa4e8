// Base of every behaviour attached to a scene object.
//
// Hook order for one component (parent objects before their children, components in the
// order they were added):
//   Awake       once, when its object is first active in the hierarchy of a running scene
//               (while a scene is being built, all Awakes run when the scene starts)
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after Awake)
//   Start       once, at the start of the first frame in which it is enabled and active
//   Update      every frame while enabled and active
//   OnApplicationPause(true/false)
//               the app went to the background / came back (to every awake component whose
//               object is active in the hierarchy)
//   OnDisable   each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy   once, when its object is destroyed (at the end of the frame), if it woke
//
// Routines it started stop for good when its object is deactivated or destroyed, never
// when only the component is disabled.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;
class Graphics;
class CloneMap;

enum class DrawPass : std::uint8_t { World, AfterCamera, Overlay };

// Something drawn each frame: world sprites and meshes by sorting order through the camera,
// then after-camera batches, then overlays (the UI canvas, immediate text).
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual DrawPass drawPass() const { return DrawPass::World; }
  virtual int sortingOrder() const { return 0; }
  virtual void Draw(Graphics& g) = 0;
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Non-null for components that draw.
  virtual Drawable* AsDrawable() { return nullptr; }

  // A press begins / the pointer enters / leaves this object's 2D collider (not through UI).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

  // Cloning: a copy of this component for a cloned object. Components that point into
  // their own object tree remap those pointers in OnCloned.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  virtual void OnCloned(const CloneMap& /*map*/) {}

 protected:
  // Copies settings only, never the lifecycle state.
  Component(const Component& o) : enabled_(o.enabled_) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool enabledCalled_ = false;  // OnEnable ran more recently than OnDisable
  bool started_ = false;
  std::uint32_t routineCount_ = 0;
};

// Implements CloneComponent by copy construction: `class Foo : public ComponentT<Foo> {...}`.
template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
