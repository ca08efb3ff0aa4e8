/*
 * Keeps the global shader state in two function-local static lists, created on first use and
 * shared by all callers. A keyword is on exactly while its name is in the list; a float is a name
 * and value pair that stays until Reset. GrayAmount combines one entry of each.
 */
#include "engine/render/ShaderGlobals.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

namespace {
// Few names, looked up every frame: linear search over strings, no allocation once present.
std::vector<std::string>& Keywords() {
  static std::vector<std::string> keywords;
  return keywords;
}
std::vector<std::pair<std::string, float>>& Floats() {
  static std::vector<std::pair<std::string, float>> floats;
  return floats;
}
}  // namespace

void ShaderGlobals::EnableKeyword(std::string_view name) {
  // The check keeps each name in the list once, however often it is enabled.
  if (!IsKeywordEnabled(name)) Keywords().emplace_back(name);
}

void ShaderGlobals::DisableKeyword(std::string_view name) {
  auto& k = Keywords();
  // A name that is not in the list leaves it unchanged.
  k.erase(std::remove(k.begin(), k.end(), name), k.end());
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view name) {
  const auto& k = Keywords();
  return std::find(k.begin(), k.end(), name) != k.end();
}

void ShaderGlobals::SetGlobalFloat(std::string_view name, float value) {
  for (auto& [n, v] : Floats())
    if (n == name) {
      v = value;
      return;
    }
  Floats().emplace_back(std::string(name), value);
}

float ShaderGlobals::GetGlobalFloat(std::string_view name) {
  for (const auto& [n, v] : Floats())
    if (n == name) return v;
  return 0;
}

float ShaderGlobals::GrayAmount() {
  // With the keyword on, a factor of 1.7 gives 1; with it off the result is 0, but the stored
  // factor is kept for the next time.
  return IsKeywordEnabled(kGrayKeyword) ? Mathf::Clamp01(GetGlobalFloat(kGrayFactor)) : 0.0f;
}

void ShaderGlobals::Reset() {
  Keywords().clear();
  Floats().clear();
}

}  // namespace engine
