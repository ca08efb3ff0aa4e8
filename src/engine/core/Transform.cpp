/*
 * Works out world values by climbing the parent chain on each call; nothing is cached, so a change
 * to an ancestor shows at once.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Matrix4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  // With a parent at x = 10 and scale 2, local x = 3 gives 16; SetPosition turns 16 back into 3.
  return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->localToWorldMatrix().InverseAffine().MultiplyPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
  const Transform* p = parent();
  return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
  const Transform* p = parent();
  localEuler_ = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  // A plain product per axis, which takes no account of rotations in the chain.
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
