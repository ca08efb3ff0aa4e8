// The app and the preference writer: what the game saves on its way to the background, or in its
// last frames, is on disk when the pause notice or the run ends.
#include "engine/app/App.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

// Saves a game-sized text as the game's board does: on pause, and every frame.
class Saver : public engine::ComponentT<Saver> {
 public:
  void Update() override { engine::App::Current().prefs().SetInt("frames", ++frames_); }
  void OnApplicationPause(bool paused) override {
    if (paused) engine::App::Current().prefs().SetString("continuedata", std::string(4000, 'c'));
  }

 private:
  int frames_ = 0;
};

class AppPrefs : public testing::Test {
 protected:
  AppPrefs() : app_(Config(data_)) {
    app_.scenes().Register("Saver", [](engine::Scene& s) { s.CreateObject("saver")->AddComponent<Saver>(); });
    app_.scenes().Load("Saver");
  }
  static engine::AppConfig Config(const test::TempFolder& data) {
    engine::AppConfig c;
    c.dataDir = data.path();
    c.fixedDt = 1.0f / 60;
    return c;
  }
  nlohmann::json OnDisk() const { return nlohmann::json::parse(data_.Read("prefs.json"), nullptr, false); }

  test::TempFolder data_;
  engine::App app_;
};

TEST_F(AppPrefs, TheSaveMadeOnTheWayToTheBackgroundIsOnDiskWhenThePauseNoticeEnds) {
  app_.Step(1.0f / 60);
  app_.SendPause(true);
  const nlohmann::json disk = OnDisk();
  ASSERT_TRUE(disk.is_object());
  EXPECT_EQ(disk.value("continuedata", ""), std::string(4000, 'c'));
  EXPECT_EQ(disk.value("frames", 0), 1);
}

TEST_F(AppPrefs, TheLastFramesSavesAreOnDiskWhenTheRunEnds) {
  EXPECT_EQ(app_.Run(30), 0);
  const nlohmann::json disk = OnDisk();
  ASSERT_TRUE(disk.is_object());
  EXPECT_EQ(disk.value("frames", 0), 30);
}

}  // namespace
