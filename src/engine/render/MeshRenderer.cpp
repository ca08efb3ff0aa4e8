/*
 * Draws the mesh of the object's MeshFilter by moving its vertices to screen space, colouring them
 * with vertex colour times material tint, and passing them to cache_ with the mesh's indices.
 * AddSignature feeds the inputs of that result into a DrawSignature, so whatever Draw starts to
 * depend on must be added there too.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
// A vertex a hair inside a pixel edge (float noise of a fitted size) would make the rasterizer
// drop the whole last column or row: such vertices go onto the edge.
Vector2 SnapToPixelEdge(Vector2 p) {
  // With a tolerance of 0.001 pixel, 99.9995 becomes 100 while 99.99 stays.
  auto snap = [](float v) {
    const float edge = std::round(v);
    return std::fabs(v - edge) < 1e-3f ? edge : v;
  };
  return {snap(p.x), snap(p.y)};
}
}  // namespace

// The clone shares the material. filter_ is not copied, as it points to a component of the
// source's object.
MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : ComponentT<MeshRenderer>(o), Drawable(o), material_(o.material_), sortingOrder_(o.sortingOrder_) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

// Copy on first write: a shared material is cloned once, so changes made through the reference
// stay with this renderer. SetSharedMaterial resets this, and the next call clones again.
Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::Draw(Graphics& g) {
  if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
  const Mesh* mesh = filter_ ? filter_->mesh().get() : nullptr;
  if (!mesh || mesh->vertices().empty() || mesh->triangles().empty()) return;
  const Color tint = material_ ? material_->Tint() : Color::White();
  if (tint.a <= 0) return;
  const Matrix4 m = transform().localToWorldMatrix();
  const auto& vs = mesh->vertices();
  const auto& colors = mesh->colors();
  const auto& uvs = mesh->uvs();
  // Colours or uvs whose count differs from the vertices are ignored, which keeps the indexing
  // below in range.
  const bool hasColors = colors.size() == vs.size(), hasUvs = uvs.size() == vs.size();
  screen_.resize(vs.size());
  for (std::size_t i = 0; i < vs.size(); ++i) {
    const Vector2 p = SnapToPixelEdge(g.WorldToScreen(m.MultiplyPoint(vs[i])));
    const Color vc = hasColors ? colors[i] : Color::White();
    const Color c = g.Grayed(MultiplyColors(vc, tint));
    screen_[i] = Vertex2D::At(p, c, hasUvs ? uvs[i].x : 0, hasUvs ? uvs[i].y : 0);
  }
  cache_.Draw(g, material_ ? material_->mainTexture() : nullptr, screen_, mesh->triangles(), true);
}

bool MeshRenderer::AddSignature(DrawSignature& s) const {
  const MeshFilter* filter = filter_ ? filter_ : gameObject().GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->mesh().get() : nullptr;
  s.Add(mesh);
  if (mesh) {
    // Contents are added besides the pointer, since a mesh can be edited in place.
    s.AddAll(std::span(mesh->vertices()));
    s.AddAll(std::span(mesh->triangles()));
    s.AddAll(std::span(mesh->colors()));
    s.AddAll(std::span(mesh->uvs()));
  }
  s.Add(material_ ? material_->Tint() : Color::White());
  s.Add(material_ ? material_->mainTexture() : nullptr);
  s.Add(transform().localToWorldMatrix());
  return true;
}

}  // namespace engine
