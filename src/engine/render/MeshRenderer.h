// Draws the mesh of the object's MeshFilter through its world matrix, in the world pass by
// sorting order. Colour = vertex colour x material "_Color" x "_alpha"; texture = the
// material's main texture with the mesh's uvs. The triangles of one mesh are not expected to
// overlap (a mesh at rest is baked without blending between them).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TriangleCache.h"

namespace engine {

class Material;
class MeshFilter;

class MeshRenderer : public ComponentT<MeshRenderer>, public Drawable {
 public:
  MeshRenderer() = default;
  // A clone shares the material it was using; its own instance is made on its first material().
  MeshRenderer(const MeshRenderer& o);

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: a copy of the shared one, made on the first call.
  Material& material();

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  Drawable* AsDrawable() override { return this; }
  void Draw(Graphics& g) override;
  bool AddSignature(DrawSignature& s) const override;

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
  int sortingOrder_ = 0;
  MeshFilter* filter_ = nullptr;
  std::vector<Vertex2D> screen_;  // reused every frame
  TriangleCache cache_;           // a mesh at rest is drawn from its baked copy
};

}  // namespace engine
