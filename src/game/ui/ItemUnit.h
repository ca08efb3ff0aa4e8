// One level entry: its number, three stars, and a locked or an open look. A tap does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace octile {

class StarLevelControl;

class ItemUnit : public engine::ComponentT<ItemUnit> {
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

 private:
  void SetStarSlots(bool shown);

  float timeZoomOut = 0.1f;
  float timeZoomIn = 0.2f;
  bool running = false;
};

}  // namespace octile
