// Says the window is too small, over the whole game, while the game's smallest text would be
// drawn smaller than a reader can read; the game comes back as soon as the window grows.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Canvas;
}

namespace octile {

class TooSmallNotice : public engine::ComponentT<TooSmallNotice> {
 public:
  // Scene data.
  std::vector<const engine::ui::Canvas*> canvases;  // the game's canvases whose text must stay readable
  float minTextDp = 11;                             // the smallest readable text
  engine::GameObject* notice = nullptr;             // shown while the window is too small

  // True when every canvas draws its smallest text at least minTextDp high.
  bool Readable() const;
  bool shown() const;

  void Start() override;
  void Update() override;

 private:
  std::vector<float> smallestText;  // per canvas, in canvas units
};

}  // namespace octile
