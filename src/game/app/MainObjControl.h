// The gameplay registry: every board and piece component reaches the others through it.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class ColorControl;
class PattemCreater;
class NextViewerControl;
class Grid;
class PlaneView;
class GroundView;
class ScoreCtr;
class ShowHelpCtr;
class ScreenCtr;
class Tutorial;
class AutoPlay;

class MainObjControl : public engine::ComponentT<MainObjControl> {
 public:
  // Scene references, set when the scene is built.
  ColorControl* colorControl = nullptr;
  PattemCreater* pattemCreater = nullptr;
  NextViewerControl* nextViewerCtr = nullptr;
  Grid* grid = nullptr;
  PlaneView* planeViewCrt = nullptr;
  GroundView* groundView = nullptr;
  ScoreCtr* scoreCtr = nullptr;
  ShowHelpCtr* helpCtr = nullptr;
  ScreenCtr* screenCtr = nullptr;
  Tutorial* tutorial = nullptr;
  AutoPlay* autoPlay = nullptr;  // the demo; it plays only when enabled

  static MainObjControl* Instant() { return main; }

  void Awake() override;
  void OnDestroy() override;
  // The board, rack, tutorial and popups get ready for the first game.
  void Preload();

 private:
  static inline MainObjControl* main = nullptr;
};

}  // namespace octile
