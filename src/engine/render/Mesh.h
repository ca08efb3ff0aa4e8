// Triangles in the local space of the object that draws them: positions, indices (three a
// triangle), optional vertex colours and texture coordinates (0..1, v down the texture).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
  const std::vector<int>& triangles() const { return triangles_; }
  void SetTriangles(std::vector<int> t) { triangles_ = std::move(t); }
  // Empty, or one a vertex.
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> c) { colors_ = std::move(c); }
  const std::vector<Vector2>& uvs() const { return uvs_; }
  void SetUVs(std::vector<Vector2> uv) { uvs_ = std::move(uv); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  void Clear() {
    vertices_.clear();
    triangles_.clear();
    colors_.clear();
    uvs_.clear();
  }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_;
};

}  // namespace engine
