/*
 * Builds flat banded meshes from one shared outline and attaches a mesh to an object. Callers that
 * colour the vertices depend on the outline's order.
 */
#include "game/presentation/BandedQuad.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace octile {

namespace {
using engine::Vector3;

std::vector<Vector3> Outline(float f) {
  return {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0},   {0.5f, f, 0},   {0.5f, -f, 0},
          {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, -f, 0}, {-0.5f, f, 0}};
}
}  // namespace

std::shared_ptr<engine::Mesh> BandedQuad::EightVertex(float f) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(Outline(f));
  // The triangles all wind clockwise seen from +z; a new one must match.
  mesh->SetTriangles({0, 1, 7, 7, 1, 2, 7, 2, 6, 6, 2, 3, 6, 3, 5, 5, 3, 4});
  return mesh;
}

std::shared_ptr<engine::Mesh> BandedQuad::TwelveVertex(float f) {
  auto mesh = std::make_shared<engine::Mesh>();
  std::vector<Vector3> vertices = Outline(f);
  // Appended, so indices 0 to 7 keep their meaning.
  vertices.insert(vertices.end(), {{0, 0.5f, 0}, {0, f, 0}, {0, -f, 0}, {0, -0.5f, 0}});
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles({0, 8, 7, 7, 8, 9, 7, 9, 6,  6,  9, 10, 6,  10, 5,  5,  10, 11,
                      8, 1, 9, 9, 1, 2, 9, 2, 10, 10, 2, 3,  10, 3,  11, 11, 3,  4});
  return mesh;
}

void BandedQuad::Attach(engine::GameObject& obj, std::shared_ptr<engine::Mesh> mesh,
                        std::shared_ptr<engine::Material> material) {
  auto* filter = obj.AddComponent<engine::MeshFilter>();
  obj.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  filter->SetMesh(std::move(mesh));
}

}  // namespace octile
