// The developer keys: F3 shows and hides the overlays; F2 (the level select) and F4 (grey) work
// only while they show.
#include <gtest/gtest.h>

#include "../presentation/WidgetScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ShaderGlobals.h"
#include "game/presentation/ColorController.h"
#include "game/presentation/FPSDisplay.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/SelectLevelScript.h"

namespace octile {
namespace {

TEST(DebugKeys, F3TogglesTheOverlaysAndTheOtherKeysWorkOnlyWhileTheyShow) {
  DebugKeys* keys = nullptr;
  FPSDisplay* fps = nullptr;
  SelectLevelScript* select = nullptr;
  ColorController* color = nullptr;
  test::WidgetScene s([&](engine::GameObject& o) {
    fps = o.AddComponent<FPSDisplay>();
    color = o.AddComponent<ColorController>();
    color->durationGray = 0.25f;
    keys = o.AddComponent<DebugKeys>();
    keys->overlays = {fps};
    keys->colorController = color;
    engine::GameObject* panel = o.scene().CreateObject("LevelSelect");
    select = panel->AddComponent<SelectLevelScript>();
    panel->SetActive(false);
    keys->levelSelect = select;
    keys->SetOverlays(false);
  });
  // Keys reach Input at the start of a frame, as the platform's do.
  const char* pending = nullptr;
  s.app->SetFrameStartHook([&] {
    if (pending) engine::Input::FeedKeyDown(pending);
    pending = nullptr;
  });
  auto press = [&](const char* key) {
    pending = key;
    s.Step();
  };
  engine::ShaderGlobals::Reset();
  press("F2");
  press("F4");
  EXPECT_FALSE(select->gameObject().activeSelf());
  EXPECT_FALSE(engine::ShaderGlobals::IsKeywordEnabled(engine::ShaderGlobals::kGrayKeyword));
  EXPECT_FALSE(fps->enabled());

  press("f3");  // names are matched without case
  EXPECT_TRUE(keys->overlaysShown());
  EXPECT_TRUE(fps->enabled());
  press("F2");
  EXPECT_TRUE(select->gameObject().activeSelf());
  press("F2");
  EXPECT_FALSE(select->gameObject().activeSelf());
  press("F4");
  s.Step(5);
  EXPECT_EQ(engine::ShaderGlobals::GrayAmount(), 1);
  press("F4");
  s.Step(5);
  EXPECT_FALSE(engine::ShaderGlobals::IsKeywordEnabled(engine::ShaderGlobals::kGrayKeyword));
  press("F3");
  EXPECT_FALSE(fps->enabled());
  engine::ShaderGlobals::Reset();
}

}  // namespace
}  // namespace octile
