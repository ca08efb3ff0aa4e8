// Sends the frame's pointer to the UI or to the world, once a frame before Start and Update.
//
// A press that begins over the UI (see ui::EventSystem) goes to the UI only: the topmost
// element's Tap gets OnPressDown, OnPressUp when the press ends, and OnTap when it ends over
// the same Tap while it is still interactable. Any other press goes to the world: the topmost
// enabled BoxCollider2D under the pointer (through the main camera) is pressed, and every
// enabled component of its object gets OnPointerDown, then OnPointerUp when the press ends,
// wherever it ends. The hovered collider (none while the pointer is over the UI) is tracked
// every frame, pressed or not: OnPointerExit on the old one, then OnPointerEnter on the new.
// In one frame: hover changes first, then a press that began, then a press that ended.
//
// Topmost collider: objects with a world drawable (sprite, mesh, text) rank above objects
// without one, by their highest sorting order; ties go to the last in hierarchy order (scene
// by scene, as the scenes run). An object deactivated or destroyed meanwhile gets nothing more.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;
class GameObject;
class Scene;
namespace ui {
class Tap;
}

class PointerDispatcher {
 public:
  void Dispatch(const std::vector<Scene*>& scenes);

 private:
  // A collider remembered across frames: compared by address and serial, dereferenced only
  // once the walk has found it again on an active object.
  struct Tracked {
    const BoxCollider2D* collider = nullptr;
    std::uint64_t serial = 0;
    bool operator==(const Tracked&) const = default;
  };
  struct WorldScan {
    GameObject* top = nullptr;
    Tracked topCollider;
    GameObject* hovered = nullptr;  // the tracked ones, if still active
    GameObject* pressed = nullptr;
  };
  WorldScan ScanWorld(const std::vector<Scene*>& scenes, std::optional<Vector2> world) const;
  void Hover(const WorldScan& scan);
  void PressUI(ui::Tap* tap);
  void ReleaseUI(const std::vector<Scene*>& scenes, ui::Tap* tapUnderPointer);

  Tracked hovered_;
  Tracked pressed_;
  ui::Tap* pressedTap_ = nullptr;
  std::uint64_t pressedTapSerial_ = 0;
  bool pressOnUI_ = false;
};

}  // namespace engine
