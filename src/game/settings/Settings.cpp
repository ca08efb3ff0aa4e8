#include "game/settings/Settings.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/prefs/PreferenceStore.h"

namespace octile {

namespace {

engine::PreferenceStore& Store() { return engine::App::Current().prefs(); }

// Reads that first store their default, so the key exists from then on. A key holding a
// string (a foreign or hand-edited file) reads as the default too, not as 0: sound stays on.
int ReadOrCreate(const std::string& key, int defaultValue) {
  if (!Store().HasKey(key)) Store().SetInt(key, defaultValue);
  return Store().GetInt(key, defaultValue);
}

std::string StarKey(int index) { return "star" + std::to_string(index); }

// A key of the other type gives back whichever default is asked for.
bool HoldsInt(const std::string& key) { return Store().GetInt(key, 0) != 0 || Store().GetInt(key, 1) != 1; }
bool HoldsString(const std::string& key) {
  return !Store().GetString(key, "").empty() || Store().GetString(key, "?").empty();
}

}  // namespace

// A best below zero was never scored; it is shown and compared as none.
int Settings::GetBest() { return std::max(0, ReadOrCreate("best", 0)); }
void Settings::SetBest(int value) { Store().SetInt("best", value); }
int Settings::GetLevel() { return ReadOrCreate("level", 1); }
void Settings::SetLevel(int value) { Store().SetInt("level", value); }
int Settings::GetMaxLevel() { return ReadOrCreate("maxlevel", 1); }
void Settings::SetMaxLevel(int value) { Store().SetInt("maxlevel", value); }
int Settings::GetTypeMove() { return Store().GetInt("typemove", 0); }
void Settings::SetTypeMove(int value) { Store().SetInt("typemove", value); }
int Settings::GetSound() { return ReadOrCreate("sound", 1); }
void Settings::SetSound(int value) { Store().SetInt("sound", value); }
int Settings::GetBGSound() { return ReadOrCreate("soundbg", 1); }
void Settings::SetBGSound(int value) { Store().SetInt("soundbg", value); }
int Settings::GetMusic() { return ReadOrCreate("music", 1); }
void Settings::SetMusic(int value) { Store().SetInt("music", value); }
int Settings::GetTime() { return Store().GetInt("time", 0); }
void Settings::SetTime(int value) { Store().SetInt("time", value); }
int Settings::GetMarks() { return Store().GetInt("marks", 0); }
void Settings::SetMarks(int value) { Store().SetInt("marks", value); }
int Settings::GetTimePlay() { return ReadOrCreate("timeplay", 0); }
void Settings::SetTimePlay(int value) { Store().SetInt("timeplay", value); }
int Settings::GetContinue() { return ReadOrCreate("continue", 0); }
void Settings::SetContinue(int value) { Store().SetInt("continue", value); }

std::string Settings::GetContinueData() {
  if (!Store().HasKey("continuedata")) SetContinueData("");
  return Store().GetString("continuedata", "");
}
void Settings::SetContinueData(const std::string& value) { Store().SetString("continuedata", value); }

std::optional<std::string> Settings::TakeContinueData(std::string& problem) {
  const int flag = GetContinue();  // a fresh install gets the key
  if (!HoldsInt("continue")) {
    problem = "\"continue\" is not a number";
  } else if (flag == 0) {
    return std::nullopt;
  } else if (Store().HasKey("continuedata") && !HoldsString("continuedata")) {
    problem = "\"continuedata\" is not a string";
  }
  const std::string text = problem.empty() ? Store().GetString("continuedata", "") : "";
  SetContinue(0);
  SetContinueData("");
  return text;
}

int Settings::GetStar(int index) { return ReadOrCreate(StarKey(index), 1); }
void Settings::SetStar(int value, int index) { Store().SetInt(StarKey(index), value); }

bool Settings::HasKey(const std::string& key) { return Store().HasKey(key); }

}  // namespace octile
