// A component with one instance per application, kept across scene loads: the first one to
// wake becomes Instance() and its object leaves the scene for the persistent set; any later
// one destroys its own object as it wakes. `class Foo : public SingleInstance<Foo> {...}`.
#pragma once

#include "engine/app/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class Derived, class Base = Component>
class SingleInstance : public ComponentT<Derived, Base> {
 public:
  // Null before the first wakes and after it is destroyed.
  static Derived* Instance() { return instance_; }

  void Awake() final {
    if (instance_ && instance_ != this) {
      this->gameObject().scene().Destroy(&this->gameObject());
      return;
    }
    instance_ = static_cast<Derived*>(this);
    App::Current().scenes().DontDestroyOnLoad(&this->gameObject());
    OnInstanceAwake();
  }
  void OnDestroy() final {
    if (instance_ != this) return;
    instance_ = nullptr;
    OnInstanceDestroy();
  }

 protected:
  // For the one instance only, after it took the place and before it gives it up.
  virtual void OnInstanceAwake() {}
  virtual void OnInstanceDestroy() {}

 private:
  static inline Derived* instance_ = nullptr;
};

}  // namespace engine
