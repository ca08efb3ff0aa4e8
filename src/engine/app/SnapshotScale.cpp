/*
 * Rescales a JSON tree in place: one recursive pass divides positions found by key name, then the
 * screen's size is handled apart, because the pass does not match its keys.
 */
#include "engine/app/SnapshotScale.h"

#include "engine/base/Json.h"

namespace engine {

namespace {
void Divide(nlohmann::json& number, double by) {
  // Stored as a double even when it was an integer: 1170 by 3 becomes 390.0.
  if (number.is_number()) number = number.get<double>() / by;
}
}  // namespace

void SnapshotScale::Walk(nlohmann::json& node, double pixelRatio) {
  if (node.is_array()) {
    for (nlohmann::json& item : node) Walk(item, pixelRatio);
    return;
  }
  if (!node.is_object()) return;
  for (auto& [key, value] : node.items()) {
    if ((key == "center" || key == "rect") && value.is_array()) {
      for (nlohmann::json& number : value) Divide(number, pixelRatio);
    } else if (key == "cellCenter" && value.is_object()) {
      for (auto& [name, number] : value.items()) Divide(number, pixelRatio);
    } else {
      Walk(value, pixelRatio);
    }
  }
}

void SnapshotScale::ToCssPixels(nlohmann::json& snapshot, double pixelRatio) {
  // Dividing by 0 would give infinity; 1 keeps the numbers and is also what "screen" records.
  if (pixelRatio <= 0) pixelRatio = 1;
  Walk(snapshot, pixelRatio);
  if (snapshot.contains("screen") && snapshot["screen"].is_object()) {
    nlohmann::json& screen = snapshot["screen"];
    for (const char* side : {"width", "height"})
      if (screen.contains(side)) Divide(screen[side], pixelRatio);
    screen["pixelRatio"] = pixelRatio;
  }
}

}  // namespace engine
