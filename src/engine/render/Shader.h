// A named shader. This renderer has one pipeline (vertex colour x texture x material colour and
// alpha, with the global grey blend); shaders are names that materials carry and scene data uses.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  // A built-in shader by name ("Sprites/Default", "Unlit/VertexColor", "Hidden/Internal-Colored",
  // "UI/Default", "Unlit/Texture"); null for any other name.
  static const Shader* Find(std::string_view name);

  const std::string& name() const { return name_; }

 private:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

}  // namespace engine
