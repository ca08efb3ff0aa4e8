/*
 * Builds a twelve-vertex mesh in Awake, which must come before SetColor fills it with the
 * material's colours.
 */
#include "game/presentation/QuadLerpColor.h"

#include "engine/render/Material.h"
#include "game/presentation/BandedQuad.h"

namespace octile {

void QuadLerpColor::Awake() {
  mesh = BandedQuad::TwelveVertex(f);
  BandedQuad::Attach(gameObject(), mesh, bgMat);
}

void QuadLerpColor::SetColor() {
  color0 = bgMat->GetColor("_Color0");
  color1 = bgMat->GetColor("_Color1");
  color23 = bgMat->GetColor("_Color23");
  color67 = bgMat->GetColor("_Color67");
  color4 = color1;
  color5 = color0;
  // Vertices 8 to 11 form the centre line: _Color0 at its two ends, _Color67 at the middle band.
  color8 = color0;
  color9 = color67;
  color10 = color67;
  color11 = color0;
  mesh->SetColors(
      {color0, color1, color23, color23, color4, color5, color67, color67, color8, color9, color10, color11});
}

}  // namespace octile
