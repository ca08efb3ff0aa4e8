#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Log.h"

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

TEST(Application, OpeningAnAddressWithoutAWindowOnlyLogsIt) {
  AppConfig config;
  config.dataDir = ::testing::TempDir() + "/application";
  App app(config);
  std::vector<std::string> lines;
  Log::SetListener([&](std::string_view line) { lines.emplace_back(line); });
  Application::OpenURL("https://example.com/store/apps/details?id=com.octile.game");
  Log::SetListener({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Open URL https://example.com/store/apps/details?id=com.octile.game");
}

}  // namespace
}  // namespace engine
