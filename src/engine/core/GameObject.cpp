/*
 * Keeps an object's effective active flag, its place in the tree and its components' hooks in
 * step. SetActive and SetParent both end in RefreshActive, which recomputes the flag and hands it
 * down to the children. Attach and RefreshActive call hooks only while hooksLive() holds; Wake
 * leaves that check to its caller. The awake_ and enabledCalled_ flags on each component keep
 * Awake to one call and OnEnable and OnDisable in pairs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this), gone_(std::make_shared<bool>(false)) {}

GameObject::~GameObject() { *gone_ = true; }

LifeFlag GameObject::lifetime() { return gone_; }

bool GameObject::hooksLive() const { return scene_->running() && !isTemplate_ && !destroyed_; }

void GameObject::EnableHooks(Component& c) {
  if (c.enabled_ && !c.enabledCalled_) {
    // Set before the call, so an OnEnable that deactivates its own object still gets the matching
    // OnDisable.
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void GameObject::DisableHooks(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.gameObject_ = this;
  components_.push_back(std::move(c));
  // Otherwise the component sleeps until Wake or RefreshActive reaches it.
  if (hooksLive() && activeInHierarchy_) {
    ref.awake_ = true;
    ref.Awake();
    if (activeInHierarchy_) EnableHooks(ref);
  }
}

void GameObject::WakeComponents() {
  // Index loops: a hook may add components or children.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (!c.awake_) {
      c.awake_ = true;
      c.Awake();
    }
    if (activeInHierarchy_) EnableHooks(c);
  }
}

void GameObject::Wake() {
  WakeComponents();
  for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
    if (children_[i]->activeInHierarchy_) children_[i]->Wake();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parentIsActive());
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive && !isTemplate_;  // a template never is, wherever it hangs
  // Children depend on this object only through this flag, so an unchanged value leaves the whole
  // subtree as it is.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  const bool live = hooksLive();
  // Index loops: a hook may add components or children, or flip this object again.
  if (now && live) WakeComponents();
  if (!now) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (live) DisableHooks(*components_[i]);
      components_[i]->StopAllRoutines();
    }
  }
  // Passes the field, not `now`, because a hook above may have flipped it.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  assert(parent != this && "an object cannot be its own parent");
  if (parent == parent_) return;
  // Read before the links change, since position() goes through the old parent.
  const Vector3 world = transform_.position();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else {
    scene_->RemoveRoot(this);
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  else scene_->roots_.push_back(this);
  if (worldPositionStays) transform_.SetPosition(world);
  RefreshActive(parentIsActive());
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (GameObject* ch : children_)
    if (ch->name_ == name) return ch;
  return nullptr;
}

}  // namespace engine
