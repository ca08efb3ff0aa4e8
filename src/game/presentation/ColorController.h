// The screen-wide grey-scale switch: the global keyword "GRAYSCALE_ON" and the global factor
// "_GrayScaleFactor", set at once or faded over `durationGray` seconds of scaled time. The state
// lives in the renderer's globals, so it outlives this component.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/UnitListColor.h"

namespace octile {

class ColorController : public engine::ComponentT<ColorController> {
 public:
  float duration = 0;  // kept with the scene data; nothing reads it
  float durationGray = 1;
  float maxGray = 1;
  std::vector<UnitListColor> listColor;  // themes carried as data

  // Keyword on, the factor rising from 0 to maxGray; the keyword stays on.
  void GrayOn();
  // Keyword on, the factor falling from maxGray to 0, then the keyword off.
  void GrayOffAnim();
  // Keyword off and factor 0, at once.
  void GrayOff();

 private:
  engine::Routine StartGrayOn();
  engine::Routine StartGrayOff();

  [[maybe_unused]] int index = 0;  // read by nothing, like `duration`
};

}  // namespace octile
