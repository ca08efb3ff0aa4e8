/*
 * Searches a static table built on the first call, so a found pointer stays valid until the
 * program exits and equal names give equal pointers.
 */
#include "engine/render/Shader.h"

#include <array>

namespace engine {

const Shader* Shader::Find(std::string_view name) {
  static const std::array<Shader, 5> builtIns = {Shader("Sprites/Default"), Shader("Unlit/VertexColor"),
                                                 Shader("Hidden/Internal-Colored"), Shader("UI/Default"),
                                                 Shader("Unlit/Texture")};
  for (const Shader& s : builtIns)
    if (s.name_ == name) return &s;
  return nullptr;
}

}  // namespace engine
