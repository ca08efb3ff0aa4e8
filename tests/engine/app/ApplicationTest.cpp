/*
 * Exercises the static Application calls, which reach the running App without being handed it.
 * Each test therefore builds its own App first and keeps it alive throughout. Quitting is judged
 * by the App's flags and the notices a component receives, opening an address by the return value
 * and the log.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

TEST(Application, QuitsTheRunningAppAndNamesItself) {
  AppConfig config;
  config.dataDir = ::testing::TempDir() + "/application";
  config.packageId = "com.example.octile";
  App app(config);
  EXPECT_EQ(Application::identifier(), "com.example.octile");
  EXPECT_FALSE(Application::platform().empty());
  EXPECT_FALSE(app.quitRequested());
  Application::Quit();
  EXPECT_TRUE(app.quitRequested());
  EXPECT_EQ(app.exitCode(), 0);
}

// Records the pause notices it gets, and whether the app had been asked to quit by then.
class PauseRecorder : public ComponentT<PauseRecorder> {
 public:
  // The second value is read during the notice itself, which is what lets a test tell the order of
  // pausing and quitting.
  void OnApplicationPause(bool paused) override { notices.push_back({paused, App::Current().quitRequested()}); }
  std::vector<std::pair<bool, bool>> notices;
};

TEST(Application, QuittingSendsTheAppToTheBackgroundFirstAndOnlyOnce) {
  AppConfig config;
  config.dataDir = ::testing::TempDir() + "/application";
  App app(config);
  // Filled in by the scene's builder through the reference capture, so it is null until the scene
  // is built.
  PauseRecorder* recorder = nullptr;
  app.scenes().Register("S", [&](Scene& s) { recorder = s.CreateObject("R")->AddComponent<PauseRecorder>(); });
  app.scenes().Load("S");
  app.Step(1.0f / 60);
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(app.quitRequested());
  // Two Quit calls leave a single pair: true for paused, false because the quit was not yet
  // requested when the notice came.
  EXPECT_EQ(recorder->notices, (std::vector<std::pair<bool, bool>>{{true, false}})) << "paused, before the quit";
}

TEST(Application, AddressWithoutAWindowIsLoggedNotOpened) {
  AppConfig config;
  config.dataDir = ::testing::TempDir() + "/application";
  App app(config);
  std::vector<std::string> lines;
  Log::SetListener([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(Application::OpenURL("https://example.com/store/apps/details?id=com.octile.game"));
  // Removed before the checks: the listener refers to the local lines, and a failing ASSERT_EQ
  // would return from the test with it still set.
  Log::SetListener({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Open URL https://example.com/store/apps/details?id=com.octile.game");
}

}  // namespace
}  // namespace engine
