// The theme store: the shipped asset's themes, and the messages for a missing or broken file.
#include "game/presentation/DataSource.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

TEST(DataSource, ResourcePathNamesTheDataFolder) {
  EXPECT_EQ(DataSource::FileOf("/a", DataSource::InstancePath), std::filesystem::path("/a/data/Data.json"));
}

TEST(DataSource, ShippedThemesLoadInOrderWithEveryColour) {
  std::string error;
  const auto store = DataSource::Load(DataSource::FileOf(OCTILE_ASSET_DIR, DataSource::InstancePath), error);
  ASSERT_TRUE(store) << error;
  // A lower bound, so themes can be added without changing this test; it is an ASSERT because
  // front() needs a non-empty list.
  ASSERT_GE(store->listUnitColor.size(), 3u);
  const UnitListColor& first = store->listUnitColor.front();
  EXPECT_EQ(first.left0, engine::Color::FromBytes(0x2b, 0x1f, 0x54));
  EXPECT_EQ(first.bottom, engine::Color::FromBytes(0x0f, 0x14, 0x30));
}

TEST(DataSource, BrokenFilesGiveAMessageNamingTheFault) {
  ::test::TempFolder folder;
  // Each message is a fragment looked for inside the error. The third case gives a valid left0, so
  // the complaint moves on to left1; the last has a left0 that is present but no hex colour.
  const struct {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"not json", "{", "parse"},
      {"no list", "{}", "listUnitColor"},
      {"missing colour", R"({"listUnitColor": [{"left0": "#000000"}]})", "\"left1\" is missing"},
      {"bad colour", R"({"listUnitColor": [{"left0": "red"}]})", "\"left0\" is not #rrggbb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("Data.json", c.text);
    std::string error;
    EXPECT_FALSE(DataSource::Load(folder.path() / "Data.json", error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(DataSource::Load(folder.path() / "none.json", error));
  // Here the whole message is compared, path included.
  EXPECT_EQ(error, (folder.path() / "none.json").string() + ": missing");
}

TEST(DataSource, InstanceIsCachedAndAMissingAssetIsTriedAgain) {
  ::test::TempFolder data, assets;
  engine::AppConfig config;
  config.dataDir = data.path();
  config.assetDir = assets.path();
  engine::App app(config);
  // Drops a store cached earlier in this process; with one left over, the first Instance() below
  // would not be null.
  DataSource::Unload();
  int logged = 0;
  // rfind at position 0 tests for the prefix, and each match adds 1, so other log lines don't
  // disturb the count.
  engine::Log::SetListener([&](std::string_view line) { logged += line.rfind("DataSource:", 0) == 0; });
  EXPECT_EQ(DataSource::Instance(), nullptr);
  EXPECT_EQ(DataSource::Instance(), nullptr);
  EXPECT_EQ(logged, 2);  // tried at each use

  // The file appears while the app runs and without another Unload(), so the next Instance()
  // succeeds only if the earlier failures were not remembered.
  std::filesystem::create_directories(assets.path() / "data");
  std::filesystem::copy_file(DataSource::FileOf(OCTILE_ASSET_DIR, DataSource::InstancePath),
                             DataSource::FileOf(assets.path(), DataSource::InstancePath));
  const DataSource* store = DataSource::Instance();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(DataSource::Instance(), store);
  // The listener holds a reference to the local counter and must go before the test returns.
  engine::Log::SetListener({});
  DataSource::Unload();
}

}  // namespace
}  // namespace octile
