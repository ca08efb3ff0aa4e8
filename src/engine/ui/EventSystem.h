// Pointer queries against the UI: which graphic is under a screen point, and whether the
// pointer is over the UI at all. The topmost element wins: the one drawn last (the highest
// canvas sorting order, then the last in hierarchy order).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Graphic;
class Tap;

struct UiHit {
  Graphic* graphic = nullptr;  // the topmost raycast target under the point, or null
  Tap* tap = nullptr;          // the nearest enabled Tap on it or above it, or null
};

class EventSystem {
 public:
  // Raycast targets count on active canvases, on enabled graphics whose group alpha is above
  // zero and whose groups block raycasts.
  static UiHit Raycast(const std::vector<Scene*>& scenes, Vector2 screen);
  // The running scenes (as SetRunningScenes gave them) at the pointer; false without any.
  static bool IsPointerOverUI();
  // The app hands over its running scenes while it lives (null: none), so the UI layer never
  // reaches up for the app.
  static void SetRunningScenes(const std::vector<Scene*>* scenes);
  // True when the Tap with this address and serial is on an active object of an active canvas.
  static bool IsLive(const std::vector<Scene*>& scenes, const Tap* tap, std::uint64_t serial);
};

}  // namespace engine::ui
