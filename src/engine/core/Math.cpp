/*
 * Builds, combines, applies and inverts the affine matrices that place objects in the world.
 */
#include "engine/core/Math.h"

namespace engine {

Matrix4 Matrix4::TRS(Vector3 t, Vector3 e, Vector3 s) {
  const float cx = std::cos(e.x * Mathf::Deg2Rad), sx = std::sin(e.x * Mathf::Deg2Rad);
  const float cy = std::cos(e.y * Mathf::Deg2Rad), sy = std::sin(e.y * Mathf::Deg2Rad);
  const float cz = std::cos(e.z * Mathf::Deg2Rad), sz = std::sin(e.z * Mathf::Deg2Rad);
  // R = Ry * Rx * Rz: a point is turned about z first, then x, then y.
  const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
  const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
  const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
  Matrix4 r;
  // Scale multiplies whole columns, so it acts before the rotation. With a 90 degree turn about z
  // and scale (2, 1, 1), the point (1, 0, 0) lands on (0, 2, 0), and then t is added.
  r.at(0, 0) = r00 * s.x;
  r.at(0, 1) = r01 * s.y;
  r.at(0, 2) = r02 * s.z;
  r.at(0, 3) = t.x;
  r.at(1, 0) = r10 * s.x;
  r.at(1, 1) = r11 * s.y;
  r.at(1, 2) = r12 * s.z;
  r.at(1, 3) = t.y;
  r.at(2, 0) = r20 * s.x;
  r.at(2, 1) = r21 * s.y;
  r.at(2, 2) = r22 * s.z;
  r.at(2, 3) = t.z;
  return r;
}

// The product applies `o` first and this matrix second, so a parent's matrix belongs on the left.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
      r.at(row, col) = sum;
    }
  }
  return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, as a direction or offset has no position.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// Takes the bottom row to be 0, 0, 0, 1 and never reads it.
Matrix4 Matrix4::InverseAffine() const {
  // Inverse of the upper 3x3 by cofactors, then the translation.
  const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Matrix4 r;
  // A scale of zero on one axis gives no inverse; the identity is returned, and points pass
  // through it unchanged.
  if (det == 0) return r;
  const float inv = 1.0f / det;
  r.at(0, 0) = A * inv;
  r.at(0, 1) = -(b * i - c * h) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = B * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = -(a * f - c * d) * inv;
  r.at(2, 0) = C * inv;
  r.at(2, 1) = -(a * h - b * g) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  const Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
  // Undoing p' = M * p + t gives p = inv(M) * p' - inv(M) * t, hence the negated translation. For
  // scale 2 and t.x = 10 the inverse has scale 0.5 and translation -5, which takes 14 back to 2.
  const Vector3 it = r.MultiplyVector(t);
  r.at(0, 3) = -it.x;
  r.at(1, 3) = -it.y;
  r.at(2, 3) = -it.z;
  return r;
}

}  // namespace engine
