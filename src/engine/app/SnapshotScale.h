// The state snapshot in a page's CSS pixels: the game draws in device pixels (a phone at
// devicePixelRatio 3 draws 1170 x 2532 for a 390 x 844 page) while a page's touch and mouse
// events, and so its scripts, speak CSS pixels. Every screen position of the snapshot (each
// "center" and "rect", the board's "cellCenter", the "screen" size) is divided by the ratio,
// wherever it sits; "screen" gains "pixelRatio".
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class SnapshotScale {
 public:
  static void ToCssPixels(nlohmann::json& snapshot, double pixelRatio);

 private:
  static void Walk(nlohmann::json& node, double pixelRatio);
};

}  // namespace engine
