// Rim lighting shared by every bevelled sprite.
#include "art/Paint.h"

namespace tools {

float RimShade(float depth, float gx, float gy, float width, float height) {
  if (depth >= width) return 0.0f;
  const float t = Clamp01(depth / width);
  // The smoothstep's derivative, zero at both ends of the rim so the light fades out there.
  // Halfway in, with width 8 and height 5, it is 0.9375.
  const float slope = height * 6.0f * t * (1.0f - t) / width;
  float nx = -slope * gx;
  float ny = -slope * gy;
  float nz = 1.0f;
  const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= len;
  ny /= len;
  nz /= len;
  constexpr float lx = -0.48f, ly = -0.62f, lz = 0.62f;
  const float diffuse = nx * lx + ny * ly + nz * lz;
  // A flat normal gives lz, hence zero here.
  return (diffuse - lz) / (1.0f - lz);
}

}  // namespace tools
