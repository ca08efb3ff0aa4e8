// Position, rotation (Euler degrees) and scale of one scene object, relative to its parent.
// The parent chain itself lives in GameObject; world values are derived on demand.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;  // world
  void SetPosition(Vector3 world);
  // World Euler angles: the sum of the chain's angles, exact for turns about z alone.
  Vector3 eulerAngles() const;
  // Local angles chosen so that the world angles become `world` (the same sum).
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  // Adds the angles to the local Euler angles: a turn about one axis, which is what games use.
  void Rotate(Vector3 eulerDegrees) { localEuler_ += eulerDegrees; }
  void Rotate(Vector3 axis, float degrees) { localEuler_ += axis * degrees; }

  Matrix4 localMatrix() const { return Matrix4::TRS(localPosition_, localEuler_, localScale_); }
  Matrix4 localToWorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const {
    return localToWorldMatrix().InverseAffine().MultiplyPoint(world);
  }

  // Copies local values only (used when cloning).
  void CopyLocalFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localEuler_ = o.localEuler_;
    localScale_ = o.localScale_;
  }

 private:
  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
