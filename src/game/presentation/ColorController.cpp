#include "game/presentation/ColorController.h"

#include "engine/base/Time.h"
#include "engine/render/ShaderGlobals.h"

namespace octile {

namespace {
using engine::ShaderGlobals;
void SetFactor(float value) { ShaderGlobals::SetGlobalFloat(ShaderGlobals::kGrayFactor, value); }
}  // namespace

void ColorController::GrayOn() { StartRoutine(StartGrayOn()); }

void ColorController::GrayOffAnim() { StartRoutine(StartGrayOff()); }

void ColorController::GrayOff() {
  ShaderGlobals::DisableKeyword(ShaderGlobals::kGrayKeyword);
  SetFactor(0);
}

// Both fades leave their factor unclamped on the last pass (a little past the end); the end
// step sets the exact value.
engine::Routine ColorController::StartGrayOn() {
  ShaderGlobals::EnableKeyword(ShaderGlobals::kGrayKeyword);
  float timer = 0;
  while (timer < durationGray) {
    timer += engine::Time::deltaTime();
    SetFactor(timer / durationGray * maxGray);
    co_await engine::NextFrame{};
  }
  SetFactor(maxGray);
}

engine::Routine ColorController::StartGrayOff() {
  ShaderGlobals::EnableKeyword(ShaderGlobals::kGrayKeyword);
  float timer = 0;
  while (timer < durationGray) {
    timer += engine::Time::deltaTime();
    SetFactor(maxGray * (1 - timer / durationGray));
    co_await engine::NextFrame{};
  }
  SetFactor(0);
  ShaderGlobals::DisableKeyword(ShaderGlobals::kGrayKeyword);
}

}  // namespace octile
