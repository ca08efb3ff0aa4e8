// A three-band background quad coloured from its material's "_Color0", "_Color1", "_Color23"
// and "_Color67": left corners _Color0, right corners _Color1, the middle band's right edge
// _Color23 and left edge _Color67. Adds its own MeshFilter and MeshRenderer; the vertex colours
// come with SetColor (until then the material alone colours it).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace octile {

class QuadCenterColor : public engine::ComponentT<QuadCenterColor> {
 public:
  std::shared_ptr<engine::Material> bgMat;
  float f = 0.2f;

  void Awake() override;
  // Reads the four material colours as they are now and writes every vertex colour.
  void SetColor();

 private:
  engine::Color color0, color1, color23, color67, color4, color5;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace octile
