/*
 * Colours the eight-vertex banded quad at start-up and hands it to components already on the
 * object.
 */
#include "game/presentation/BgQuadMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/BandedQuad.h"

namespace octile {

void BgQuadMesh::Start() {
  std::shared_ptr<engine::Mesh> mesh = BandedQuad::EightVertex(f);
  // Vertices 0, 1, 2 and 7 bound the top band, 3 to 6 the bottom one.
  mesh->SetColors({color0, color0, color0, color1, color1, color1, color1, color0});
  gameObject().GetComponent<engine::MeshRenderer>()->SetSharedMaterial(bgMat);
  gameObject().GetComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
}

}  // namespace octile
