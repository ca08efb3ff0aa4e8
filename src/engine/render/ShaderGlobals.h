// Global shader state every material can read: keywords switched on by name and float values
// by name. The renderer reads the grey-scale pair below each frame.
#pragma once

#include <string_view>

namespace engine {

class ShaderGlobals {
 public:
  static constexpr std::string_view kGrayKeyword = "GRAYSCALE_ON";
  static constexpr std::string_view kGrayFactor = "_GrayScaleFactor";

  static void EnableKeyword(std::string_view name);
  static void DisableKeyword(std::string_view name);
  static bool IsKeywordEnabled(std::string_view name);
  static void SetGlobalFloat(std::string_view name, float value);
  // 0 when never set.
  static float GetGlobalFloat(std::string_view name);
  // How far drawing is blended towards grey (0..1): the grey factor while its keyword is on.
  static float GrayAmount();
  // Everything off and unset (tests, a fresh app).
  static void Reset();
};

}  // namespace engine
