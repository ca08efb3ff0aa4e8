/*
 * Builds an eight-vertex mesh in Awake, which must come before SetColor fills it with the
 * material's colours.
 */
#include "game/presentation/QuadCenterColor.h"

#include "engine/render/Material.h"
#include "game/presentation/BandedQuad.h"

namespace octile {

void QuadCenterColor::Awake() {
  mesh = BandedQuad::EightVertex(f);
  BandedQuad::Attach(gameObject(), mesh, bgMat);
}

void QuadCenterColor::SetColor() {
  color0 = bgMat->GetColor("_Color0");
  color1 = bgMat->GetColor("_Color1");
  color23 = bgMat->GetColor("_Color23");
  color67 = bgMat->GetColor("_Color67");
  color4 = color1;
  color5 = color0;
  // One colour per vertex, in the mesh's order: 2 and 3 share _Color23, 6 and 7 share _Color67.
  mesh->SetColors({color0, color1, color23, color23, color4, color5, color67, color67});
}

}  // namespace octile
