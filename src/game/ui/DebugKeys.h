// The developer keys: F3 shows or hides the debug overlays; while they are shown, F2 opens or
// closes the level-select panel and F4 fades the grey-scale mode on or off.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace octile {

class ColorController;
class SelectLevelScript;

class DebugKeys : public engine::ComponentT<DebugKeys> {
 public:
  // Enabled together: the frame-time label, the camera's lattice, the row guides' renderer.
  std::vector<engine::Component*> overlays;
  SelectLevelScript* levelSelect = nullptr;
  ColorController* colorController = nullptr;

  void SetOverlays(bool shown);
  bool overlaysShown() const { return shown; }
  void Update() override;

 private:
  void ToggleLevelSelect();
  void ToggleGray();

  bool shown = false;
  bool gray = false;
};

}  // namespace octile
