// A triangle list that holds still is drawn once into a texture of its screen bounds and copied
// from there: a full-screen gradient costs one copy a frame instead of a shaded fill on the
// software renderer. A list that changes is drawn directly until it holds for a frame again.
// Meant for lists whose triangles do not overlap (baked without blending between them).
#pragma once

#include <memory>
#include <span>

#include "engine/render/RenderTypes.h"

namespace engine {

class Graphics;
class Texture;

class TriangleCache {
 public:
  TriangleCache();
  ~TriangleCache();
  TriangleCache(const TriangleCache&) = delete;
  TriangleCache& operator=(const TriangleCache&) = delete;

  // Draws as Graphics::DrawTriangles does.
  void Draw(Graphics& g, const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
            bool followGray);
  // The last draw came from the baked texture.
  bool baked() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
