// One level entry: its number, three stars, and a locked or an open look. A tap on an open one
// grows it to scaleZoom, runs its actions (choosing the level) and shrinks it back; a locked
// one is disabled and takes no tap.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Tap.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace octile {

class StarLevelControl;

class ItemUnit : public engine::ComponentT<ItemUnit, engine::ui::Tap> {
 public:
  int index = 0;  // the level number, from 1
  StarLevelControl* star1 = nullptr;
  StarLevelControl* star2 = nullptr;
  StarLevelControl* star3 = nullptr;
  engine::ui::Text* numberText = nullptr;
  engine::GameObject* lockObj = nullptr;
  engine::GameObject* openObj = nullptr;
  engine::Vector3 scaleZoom{1.5f, 1.5f, 1.5f};

  // The lock shown, the open look and the star slots hidden.
  void SetLock();
  // Open with its number; the stars earned ("star" + index), none on the level now played.
  void SetOpen(int maxLv);
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
  void OnTap() override;

 private:
  void SetStarSlots(bool shown);
  engine::Routine ButtonClick();
  engine::Routine Zoom(engine::Vector3 from, engine::Vector3 to, float duration);

  float timeZoomOut = 0.1f;
  float timeZoomIn = 0.2f;
  bool running = false;
};

}  // namespace octile
