// A lattice of lines drawn after the camera has rendered: along x and z in every y layer, then
// along y at every (x, z), `step` apart from (startX, startY, startZ). Draws only on the camera's
// own object.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace octile {

class gridOverlay : public engine::ComponentT<gridOverlay>, public engine::Drawable {
 public:
  static constexpr const char* kStepZeroLine = "Step is 0, wont draw Grid. Step it to higher than 0.";

  bool show = true;
  int gridSizeX = 0, gridSizeY = 0, gridSizeZ = 0;
  float step = 0;
  float startX = 0, startY = 0, startZ = 0;
  engine::Color mainColor{0, 1, 0, 1};

  // Calls sink(from, to) for every segment of the lattice, in drawing order.
  template <class Sink>
  void ForEachSegment(Sink&& sink) const;

  engine::Drawable* AsDrawable() override { return this; }
  engine::DrawPass drawPass() const override { return engine::DrawPass::AfterCamera; }
  void Draw(engine::Graphics& g) override;

 private:
  void CreateLineMaterial();

  std::shared_ptr<engine::Material> lineMaterial;
};

template <class Sink>
void gridOverlay::ForEachSegment(Sink&& sink) const {
  using engine::Vector3;
  const float sx = static_cast<float>(gridSizeX), sy = static_cast<float>(gridSizeY),
              sz = static_cast<float>(gridSizeZ);
  for (float y = 0; y <= sy; y += step) {
    for (float z = 0; z <= sz; z += step)
      sink(Vector3{startX, startY + y, startZ + z}, Vector3{startX + sx, startY + y, startZ + z});
    for (float x = 0; x <= sx; x += step)
      sink(Vector3{startX + x, startY + y, startZ}, Vector3{startX + x, startY + y, startZ + sz});
  }
  for (float z = 0; z <= sz; z += step)
    for (float x = 0; x <= sx; x += step)
      sink(Vector3{startX + x, startY, startZ + z}, Vector3{startX + x, startY + sy, startZ + z});
}

}  // namespace octile
