// The geometry of the gradient backgrounds: a unit quad (x and y in [-0.5, 0.5], z 0) cut into
// a top, middle and bottom band at y = f and y = -f, optionally split again at x = 0.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace octile {

class BandedQuad {
 public:
  BandedQuad() = delete;
  // Vertices 0-7 (corners and band edges), 18 indices: top 0-1-2-7, middle 7-2-3-6, bottom 6-3-4-5.
  static std::shared_ptr<engine::Mesh> EightVertex(float f);
  // The eight plus 8-11 on the centre line x = 0, 36 indices (left half, then right half).
  static std::shared_ptr<engine::Mesh> TwelveVertex(float f);
  // Gives `obj` a new mesh filter holding `mesh` and a new mesh renderer drawing it with `material`.
  static void Attach(engine::GameObject& obj, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material);
};

}  // namespace octile
