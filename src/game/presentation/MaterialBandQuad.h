// The three-band background quad coloured from its material's "_Color0", "_Color1", "_Color23"
// and "_Color67", as eight vertices or, split again at x = 0, as twelve: left corners _Color0,
// right corners _Color1, the middle band's right edge _Color23 and left edge _Color67; the centre
// line of the split one takes _Color0 on the top and bottom edges and _Color67 in the middle
// band. Adds its own MeshFilter and MeshRenderer; the vertex colours come with SetColor (until
// then the material alone colours it).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace octile {

class MaterialBandQuad : public engine::Component {
 public:
  enum class Split { None, AtCentre };

  std::shared_ptr<engine::Material> bgMat;
  float f;  // half-height of the middle band

  void Awake() override;
  // Reads the four material colours as they are now and writes every vertex colour.
  void SetColor();

 protected:
  MaterialBandQuad(Split split, float halfBand) : f(halfBand), split_(split) {}

 private:
  Split split_;
  engine::Color color0, color1, color23, color67;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace octile
