// The presentation kit in the shipped game scene: the gradient background fitted to the view,
// the level-select panel built and hidden, the debug overlays off unless asked for.
#include "game/app/PresentationScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/GameScenes.h"
#include "game/app/SceneData.h"
#include "game/app/SceneKit.h"
#include "game/app/StateSnapshot.h"
#include "game/presentation/FPSDisplay.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/SelectLevelScript.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// Boots the shipped game headless and lets a test inspect the running scene by object name. Each
// test calls Start first, since app is null until then.
class PresentationSceneTest : public ::testing::Test {
 protected:
  // The fatal ASSERT macros return from the enclosing function, which is why this one returns void
  // and is not a constructor.
  void Start(bool debug) {
    engine::AppConfig config;
    config.video = engine::VideoMode::Headless;
    config.assetDir = OCTILE_ASSET_DIR;
    config.dataDir = dataDir.path();
    config.seed = 3;
    config.debug = debug;
    app = std::make_unique<engine::App>(config);
    ASSERT_TRUE(app->ok()) << app->startError();
    // RegisterScenes reports a failure through the returned optional, so an empty one means the
    // scenes are ready to load.
    ASSERT_FALSE(RegisterScenes(app->scenes(), config.assetDir).has_value());
    app->SetStateProvider(FillStateSnapshot);
    app->scenes().Load("MainScene");
    // Three frames, 0.05 s of game time, run before any check, so tests see the scene after it has
    // been updated and not just loaded.
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60);
  }
  // Callers that chain on the result rely on the object existing, because a name that is not found
  // gives no object to ask for a component.
  engine::GameObject* Find(const std::string& name) const { return app->scenes().active()->Find(name); }

  ::test::TempFolder dataDir;
  // Declared after dataDir so that it is destroyed first: the app is gone before the folder it was
  // given goes.
  std::unique_ptr<engine::App> app;
};

TEST_F(PresentationSceneTest, TheBackgroundIsAGradientCoveringTheWholeView) {
  Start(false);
  engine::GameObject* bg = Find("BG");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->GetComponent<engine::SpriteRenderer>(), nullptr);
  ASSERT_NE(bg->GetComponent<engine::MeshRenderer>(), nullptr);
  std::string error;
  // The expected colours are read from the same data folder the app uses, so a new gradient in the
  // data needs no change here.
  const std::optional<SceneData> data = SceneData::Load(std::filesystem::path(OCTILE_ASSET_DIR) / "data", error);
  ASSERT_TRUE(data) << error;
  const nlohmann::json& gradient = data->At("presentation", "background");
  const engine::Color top = kit::ParseColor(gradient.at("color0")), bottom = kit::ParseColor(gradient.at("color1"));
  // The frame's corners show the two ends of the gradient.
  const engine::Image shot = app->graphics()->Capture();
  // Row 0 is the top of the image. The tolerance of 0.01 is about 2.5 levels of 255, room for
  // rounding and for the first step of the gradient.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{shot.width() - 1, 0}}) {
    const engine::Color c = shot.GetPixel(x, y);
    EXPECT_NEAR(c.r, top.r, 0.01f) << x << "," << y;
    EXPECT_NEAR(c.b, top.b, 0.01f) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{0, shot.height() - 1}, std::pair{shot.width() - 1, shot.height() - 1}}) {
    const engine::Color c = shot.GetPixel(x, y);
    EXPECT_NEAR(c.r, bottom.r, 0.01f) << x << "," << y;
    EXPECT_NEAR(c.b, bottom.b, 0.01f) << x << "," << y;
  }
}

TEST_F(PresentationSceneTest, LevelSelectIsBuiltHiddenAndOverlaysAreOffByDefault) {
  Start(false);
  const SelectLevelScript* select = Find("LevelSelect")->GetComponent<SelectLevelScript>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->listUnit.size(), 20u);
  // The snapshot is filled by the provider set in Start, so this also checks that the panel's
  // state is reported there.
  const nlohmann::json state = app->StateSnapshot();
  EXPECT_FALSE(state.at("panels").at("levelSelect").at("shown").get<bool>());
  EXPECT_FALSE(Find("DebugKeys")->GetComponent<DebugKeys>()->overlaysShown());
  EXPECT_FALSE(Find("FPSDisplay")->GetComponent<FPSDisplay>()->enabled());
}

TEST_F(PresentationSceneTest, TheDebugOptionShowsTheOverlaysFromTheStart) {
  Start(true);
  EXPECT_TRUE(Find("DebugKeys")->GetComponent<DebugKeys>()->overlaysShown());
  EXPECT_TRUE(Find("FPSDisplay")->GetComponent<FPSDisplay>()->enabled());
}

}  // namespace
}  // namespace octile
