// The loading scene's one job: fill the bar while "MainScene" loads behind it, then switch.
#pragma once

#include <memory>

#include "engine/app/SceneManager.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace octile {

class Loading : public engine::ComponentT<Loading> {
 public:
  // Scene data.
  float delayStart = 0.2f;  // before the bar starts to fill
  float delay = 0.2f;       // between a full bar and the switch
  float duration = 1.2f;    // the bar's fill time
  engine::ui::Image* image = nullptr;

  void Start() override;

 private:
  engine::Routine StartLight();
  std::shared_ptr<engine::AsyncOperation> async;
};

}  // namespace octile
