// Material properties by name (floats, integers, colours) with a shader and an optional main
// texture. Renderers read "_Color" (tint) and "_alpha" (alpha factor) when they are set.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Shader;
class Texture;

// Each value type has its own list, so one name can hold a float, an integer and a colour at once.
// Copying a material copies these lists, while the shader and texture pointers still refer to the
// same objects.
class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kAlpha = "_alpha";

  explicit Material(const Shader* shader = nullptr) : shader_(shader) {}

  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* shader) { shader_ = shader; }
  const Texture* mainTexture() const { return mainTexture_; }
  void SetMainTexture(const Texture* texture) { mainTexture_ = texture; }

  void SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
  // An unset name reads as 0, the same as a stored 0; HasFloat tells them apart.
  float GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
  bool HasFloat(std::string_view name) const { return Find(floats_, name) != nullptr; }
  void SetInt(std::string_view name, int value) { Set(ints_, name, value); }
  int GetInt(std::string_view name) const { return Get(ints_, name, 0); }
  bool HasInt(std::string_view name) const { return Find(ints_, name) != nullptr; }
  void SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
  // White is the fallback because it leaves a colour unchanged when multiplied in.
  Color GetColor(std::string_view name) const { return Get(colors_, name, Color::White()); }
  bool HasColor(std::string_view name) const { return Find(colors_, name) != nullptr; }
  // "_Color".
  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }

  // What the renderers multiply into their colours: "_Color" and "_alpha", when set.
  Color Tint() const;

 private:
  template <class T>
  using Props = std::vector<std::pair<std::string, T>>;

  // Linear search by exact name. The pointer goes into the vector, so adding a property to that
  // list may invalidate it.
  template <class T>
  static const T* Find(const Props<T>& props, std::string_view name) {
    for (const auto& [n, v] : props)
      if (n == name) return &v;
    return nullptr;
  }
  // Overwrites an existing entry or appends a new one, which keeps names unique within a list;
  // Find relies on that by stopping at the first match.
  template <class T>
  static void Set(Props<T>& props, std::string_view name, T value) {
    for (auto& [n, v] : props)
      if (n == name) {
        v = value;
        return;
      }
    props.emplace_back(std::string(name), value);
  }
  template <class T>
  static T Get(const Props<T>& props, std::string_view name, T fallback) {
    const T* v = Find(props, name);
    return v ? *v : fallback;
  }

  // Not owned: both must outlive their use through this material.
  const Shader* shader_;
  const Texture* mainTexture_ = nullptr;
  Props<float> floats_;
  Props<int> ints_;
  Props<Color> colors_;
};

}  // namespace engine
