// A scene object: a name, an active flag, a transform, a parent and children, components.
// The Scene owns every GameObject; a GameObject owns its components.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return isTemplate_; }
  bool isDestroyed() const { return destroyed_; }
  // Set from the moment the object is destroyed (it is freed at the end of that frame), or when
  // it is freed without being destroyed. For BindTo; the first call makes the one shared flag.
  LifeFlag lifetime();

  GameObject* parent() const { return parent_; }
  // Keeps the local values unless worldPositionStays.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* FindChild(const std::string& name) const;  // direct children only

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;

  void Attach(std::unique_ptr<Component> c);
  // Recomputes activeInHierarchy for this subtree and runs the hooks that follow.
  void RefreshActive(bool parentActive);
  void WakeComponents();  // Awake (once) + OnEnable for this object's components
  void Wake();            // the same for this object, then its active children
  bool parentIsActive() const { return !parent_ || parent_->activeInHierarchy_; }
  static void EnableHooks(Component& c);
  static void DisableHooks(Component& c);
  bool hooksLive() const;

  Scene* scene_;
  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_ = false;
  bool destroyed_ = false;
  // Made with the object, so that binding a routine to it during play takes no heap.
  std::shared_ptr<bool> gone_;
};

// Old-to-new pointers of one clone, for components that refer into their own object tree.
class CloneMap {
 public:
  void Add(const void* from, void* to) { map_[from] = to; }
  // The clone of `p` if `p` was cloned, else `p` itself (a reference outside the tree).
  template <class T>
  T* operator()(T* p) const {
    auto it = map_.find(p);
    return it == map_.end() ? p : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

}  // namespace engine
