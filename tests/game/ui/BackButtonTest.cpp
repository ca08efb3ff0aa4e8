#include "game/ui/BackButton.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// Off Android there is no background to send the app to: the key's press or its release quits.
TEST(BackButton, ThePressOrTheReleaseQuitsOffAndroid) {
  for (bool press : {true, false}) {
    SCOPED_TRACE(press);
    ::test::TempFolder dir;
    engine::AppConfig config;
    config.dataDir = dir.path();
    engine::App app(config);
    app.scenes().Register("S", [](engine::Scene& s) { s.CreateObject("Back")->AddComponent<BackButton>(); });
    app.scenes().Load("S");
    bool feed = false;
    app.SetFrameStartHook([&] {
      if (!feed) return;
      if (press) engine::Input::FeedBackDown();
      else engine::Input::FeedBackUp();
    });
    app.Step(1.0f / 60);
    EXPECT_FALSE(app.quitRequested());
    feed = true;
    app.Step(1.0f / 60);
    EXPECT_TRUE(app.quitRequested());
  }
}

}  // namespace
}  // namespace octile
