/*
 * Scales the alpha of "_Color" by "_alpha" when that is set.
 */
#include "engine/render/Material.h"

namespace engine {

Color Material::Tint() const {
  Color c = color();
  if (const float* a = Find(floats_, kAlpha)) c.a *= *a;
  return c;
}

}  // namespace engine
