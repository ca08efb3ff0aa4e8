// The three-band quad split at x = 0 (twelve vertices), coloured from the same four material
// colours: the centre line and the left edge of the middle band _Color67, its right edge
// _Color23, the top and bottom edges _Color0 at the left and centre and _Color1 at the right.
// Adds its own MeshFilter and MeshRenderer; vertex colours come with SetColor.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace octile {

class QuadLerpColor : public engine::ComponentT<QuadLerpColor> {
 public:
  std::shared_ptr<engine::Material> bgMat;
  float f = 0.25f;
  float f2 = 0.25f;  // kept with the scene data; nothing reads it

  void Awake() override;
  void SetColor();

 private:
  engine::Color color0, color1, color23, color67, color4, color5, color8, color9, color10, color11;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace octile
