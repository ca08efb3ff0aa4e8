// A two-colour background: solid color0 above y = f, solid color1 below y = -f, a vertical
// gradient between, on a unit quad that the object's scale sizes. Needs a MeshFilter and a
// MeshRenderer on its object.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace octile {

class BgQuadMesh : public engine::ComponentT<BgQuadMesh> {
 public:
  std::shared_ptr<engine::Material> bgMat;
  engine::Color color0 = engine::Color::White();
  engine::Color color1 = engine::Color::White();
  float f = 0.2f;  // half-height of the middle band, read once when the mesh is built

  // Builds the mesh into the object's filter and gives its renderer bgMat.
  void Start() override;
};

}  // namespace octile
