/*
 * Checks the settings against the preference store beneath them: what is set through one side is
 * read through the other. A table of int keys drives the shared rules for defaults, writes and
 * wrong types, and the star and continue texts have tests of their own. Settings is never handed a
 * store, so an App must be alive before it is called.
 */
#include "game/settings/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// A fresh install: an App whose preference store starts empty.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    engine::AppConfig config;
    config.dataDir = dir.path();
    app = std::make_unique<engine::App>(config);
  }
  engine::PreferenceStore& prefs() { return app->prefs(); }

  ::test::TempFolder dir;
  // Declared after the folder, so the App is destroyed before the folder it keeps its data in.
  std::unique_ptr<engine::App> app;
};

struct IntKey {
  const char* key;
  int (*get)();
  void (*set)(int);
  int defaultValue;
  // Whether reading a missing key also stores its default: "best" does, "typemove" does not.
  bool writtenOnFirstRead;
};

const IntKey kIntKeys[] = {
    {"best", Settings::GetBest, Settings::SetBest, 0, true},
    {"level", Settings::GetLevel, Settings::SetLevel, 1, true},
    {"maxlevel", Settings::GetMaxLevel, Settings::SetMaxLevel, 1, true},
    {"typemove", Settings::GetTypeMove, Settings::SetTypeMove, 0, false},
    {"sound", Settings::GetSound, Settings::SetSound, 1, true},
    {"soundbg", Settings::GetBGSound, Settings::SetBGSound, 1, true},
    {"music", Settings::GetMusic, Settings::SetMusic, 1, true},
    {"time", Settings::GetTime, Settings::SetTime, 0, false},
    {"timeplay", Settings::GetTimePlay, Settings::SetTimePlay, 0, true},
    {"continue", Settings::GetContinue, Settings::SetContinue, 0, true},
};

TEST_F(SettingsTest, AKeyOfTheWrongTypeReadsAsItsDefaultAndIsLoggedOnce) {
  // A text that looks like a number, and 7 is no key's default, so a silent conversion would show.
  for (const IntKey& k : kIntKeys) prefs().SetString(k.key, "7");
  std::vector<std::string> lines;
  engine::Log::SetListener([&lines](std::string_view line) { lines.emplace_back(line); });
  for (const IntKey& k : kIntKeys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.get(), k.defaultValue);
    EXPECT_EQ(k.get(), k.defaultValue);
    EXPECT_EQ(prefs().GetString(k.key), "7");  // the value itself is left as it was
  }
  // The listener refers to the local `lines`, so it must be gone before the test returns. Two
  // reads a key made 20 reads, but one line a key is expected.
  engine::Log::SetListener({});
  ASSERT_EQ(lines.size(), std::size(kIntKeys));
  EXPECT_EQ(lines[0], "Preferences: \"best\" is not an int; its default is used");
}

TEST_F(SettingsTest, FreshReadsGiveTheDefaultAndCreateOnlyTheirOwnKeys) {
  for (const IntKey& k : kIntKeys) {
    SCOPED_TRACE(k.key);
    // The store is shared by the whole loop, so this also shows that no earlier read created the
    // key.
    EXPECT_FALSE(Settings::HasKey(k.key));
    EXPECT_EQ(k.get(), k.defaultValue);
    EXPECT_EQ(Settings::HasKey(k.key), k.writtenOnFirstRead);
    if (k.writtenOnFirstRead) {
      // The fallback of -1 is no key's default, so a missing key cannot pass for a stored one.
      EXPECT_EQ(prefs().GetInt(k.key, -1), k.defaultValue);
    }
  }
}

TEST_F(SettingsTest, WritesLandUnderTheirKeyAndReadBack) {
  for (const IntKey& k : kIntKeys) {
    SCOPED_TRACE(k.key);
    k.set(7);
    EXPECT_EQ(prefs().GetInt(k.key, -1), 7);
    EXPECT_EQ(k.get(), 7);
  }
}

// Covers both kinds of key: "sound" stores its default on a first read, "time" does not. Neither
// may replace a value that is already there, even a 0 where the default is 1.
TEST_F(SettingsTest, AStoredValueWinsOverTheDefault) {
  prefs().SetInt("sound", 0);
  prefs().SetInt("time", 3);
  EXPECT_EQ(Settings::GetSound(), 0);
  EXPECT_EQ(Settings::GetTime(), 3);
}

TEST_F(SettingsTest, GetStarCreatesItsKeyWithOne) {
  EXPECT_EQ(Settings::GetStar(3), 1);
  EXPECT_TRUE(Settings::HasKey("star3"));
  EXPECT_EQ(prefs().GetInt("star3", -1), 1);
  // The value comes first and the number in the key second: this stores 2 under "star12".
  Settings::SetStar(2, 12);
  EXPECT_EQ(prefs().GetInt("star12", -1), 2);
  EXPECT_EQ(Settings::GetStar(12), 2);
}

// The first read creates the key, and a later write replaces what it stored. The text must come
// back character for character.
TEST_F(SettingsTest, GetContinueDataStoresTheEmptyText) {
  EXPECT_EQ(Settings::GetContinueData(), "");
  EXPECT_TRUE(Settings::HasKey("continuedata"));
  Settings::SetContinueData("+57++L0-1+Plus-0");
  EXPECT_EQ(prefs().GetString("continuedata", ""), "+57++L0-1+Plus-0");
  EXPECT_EQ(Settings::GetContinueData(), "+57++L0-1+Plus-0");
}

}  // namespace
}  // namespace octile
