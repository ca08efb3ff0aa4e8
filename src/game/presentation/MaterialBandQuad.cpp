#include "game/presentation/MaterialBandQuad.h"

#include "engine/render/Material.h"
#include "game/presentation/BandedQuad.h"

namespace octile {

void MaterialBandQuad::Awake() {
  mesh = split_ == Split::AtCentre ? BandedQuad::TwelveVertex(f) : BandedQuad::EightVertex(f);
  BandedQuad::Attach(gameObject(), mesh, bgMat);
}

void MaterialBandQuad::SetColor() {
  color0 = bgMat->GetColor("_Color0");
  color1 = bgMat->GetColor("_Color1");
  color23 = bgMat->GetColor("_Color23");
  color67 = bgMat->GetColor("_Color67");
  // Vertex 4 is the bottom right corner, 5 the bottom left; 8 to 11 run down the centre line.
  if (split_ == Split::None) {
    mesh->SetColors({color0, color1, color23, color23, color1, color0, color67, color67});
    return;
  }
  mesh->SetColors(
      {color0, color1, color23, color23, color1, color0, color67, color67, color0, color67, color67, color0});
}

}  // namespace octile
