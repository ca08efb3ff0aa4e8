#include "game/ui/TooSmallNotice.h"

#include <algorithm>
#include <limits>

#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace octile {

void TooSmallNotice::Start() {
  // Font sizes are set when the scene is built; hidden panels count too.
  smallestText.clear();
  for (const engine::ui::Canvas* canvas : canvases) {
    std::vector<engine::ui::Text*> labels;
    canvas->gameObject().GetComponentsInChildren(labels, true);
    float smallest = std::numeric_limits<float>::max();
    for (const engine::ui::Text* label : labels) smallest = std::min(smallest, label->fontSize());
    smallestText.push_back(smallest);
  }
  Update();
}

bool TooSmallNotice::Readable() const {
  const float least = minTextDp * engine::Screen::pixelsPerDp();
  for (std::size_t i = 0; i < canvases.size() && i < smallestText.size(); ++i)
    if (canvases[i]->scaleFactor() * smallestText[i] < least) return false;
  return true;
}

bool TooSmallNotice::shown() const { return notice && notice->activeSelf(); }

void TooSmallNotice::Update() {
  // Checked every frame: the screen fitting may rescale the canvases after this runs.
  const bool tooSmall = !Readable();
  if (notice && notice->activeSelf() != tooSmall) notice->SetActive(tooSmall);
}

}  // namespace octile
