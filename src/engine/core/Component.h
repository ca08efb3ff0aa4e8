// Base of every behaviour attached to a scene object.
//
// Hook order. Objects go parent first, then their children depth first in the order they were
// added; one object's components in the order they were added; the objects kept across loads
// (DontDestroyOnLoad) before the active scene's.
//   Awake       once, when its object is first active in the hierarchy of a running scene, even
//               if the component is disabled; its OnEnable follows at once, before the next
//               component's Awake. While a scene is being built no hook runs: Scene::Begin wakes it.
//   OnEnable    each time it becomes enabled while its object is active in the hierarchy
//   Start       once, in the first frame that begins after it woke and finds it enabled; a
//               frame runs all its Starts before any Update (woken during a frame: starts next frame)
//   Update      every frame while enabled and active
//   OnApplicationPause(true/false)
//               the app went to the background / came back: every awake component whose object
//               is active in the hierarchy, enabled or not
//   OnDisable   each time it stops being enabled and active (parent first); also before OnDestroy
//   OnDestroy   once, when its object is destroyed, if it woke
// Scene::Destroy marks the object and its children at once: from then on they get no Start or
// Update, their routines stop and no new one starts. At the end of the frame, after the
// routines have stepped, the whole tree gets its OnDisables, then its OnDestroys.
//
// Routines it started stop for good when its object is deactivated or destroyed (or the
// component itself is freed), never when only the component is disabled.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class BoxCollider2D;
class GameObject;
class Transform;
class Graphics;
class CloneMap;
class DrawSignature;

enum class DrawPass : std::uint8_t { World, AfterCamera, Overlay };

// Something drawn each frame: world sprites and meshes by sorting order through the camera,
// then after-camera batches, then overlays (the UI canvas, immediate text).
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual DrawPass drawPass() const { return DrawPass::World; }
  virtual int sortingOrder() const { return 0; }
  virtual void Draw(Graphics& g) = 0;
  // Adds what this frame's draw depends on besides the view (see CachedLayer); false when
  // the drawable cannot tell, and so can never be cached.
  virtual bool AddSignature(DrawSignature&) const { return false; }
};

class Component : public RoutineOwner {
 public:
  Component() = default;
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Refused (the routine never runs, a debug-log line says why) while the object is inactive
  // in the hierarchy, and once it is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Non-null for components that draw.
  virtual Drawable* AsDrawable() { return nullptr; }
  // Non-null for the pointer's colliders: the pointer looks for them among every component every
  // frame, where a dynamic_cast cost most of a logic-only frame.
  virtual const BoxCollider2D* AsBoxCollider() const { return nullptr; }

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
  Component(const Component& o) : RoutineOwner(), enabled_(o.enabled_) {}  // a clone owns no routines

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool enabledCalled_ = false;  // OnEnable ran more recently than OnDisable
  bool started_ = false;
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
