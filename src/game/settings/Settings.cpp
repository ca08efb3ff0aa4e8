#include "game/settings/Settings.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

// The int keys: the name in the store, the default, and whether a read of a missing key stores
// the default (so the key exists from then on).
enum class IntKey { Best, Level, MaxLevel, TypeMove, Sound, BGSound, Music, Time, Marks, TimePlay, Continue };
struct IntKeySpec {
  const char* name;
  int fallback;
  bool createdOnRead;
};
constexpr std::array<IntKeySpec, 11> kIntKeys{{
    {"best", 0, true},
    {"level", 1, true},
    {"maxlevel", 1, true},
    {"typemove", 0, false},
    {"sound", 1, true},
    {"soundbg", 1, true},
    {"music", 1, true},
    {"time", 0, false},
    {"marks", 0, false},
    {"timeplay", 0, true},
    {"continue", 0, true},
}};

const IntKeySpec& Spec(IntKey key) { return kIntKeys[static_cast<std::size_t>(key)]; }
int Read(IntKey key) {
  const IntKeySpec& spec = Spec(key);
  return spec.createdOnRead ? ReadOrCreate(spec.name, spec.fallback) : Store().GetInt(spec.name, spec.fallback);
}
void Write(IntKey key, int value) { Store().SetInt(Spec(key).name, value); }

std::string StarKey(int index) { return "star" + std::to_string(index); }

// A key of the other type gives back whichever default is asked for.
bool HoldsInt(const std::string& key) { return Store().GetInt(key, 0) != 0 || Store().GetInt(key, 1) != 1; }
bool HoldsString(const std::string& key) {
  return !Store().GetString(key, "").empty() || Store().GetString(key, "?").empty();
}

}  // namespace

// A best below zero was never scored; it is shown and compared as none.
int Settings::GetBest() { return std::max(0, Read(IntKey::Best)); }
void Settings::SetBest(int value) { Write(IntKey::Best, value); }
int Settings::GetLevel() { return Read(IntKey::Level); }
void Settings::SetLevel(int value) { Write(IntKey::Level, value); }
int Settings::GetMaxLevel() { return Read(IntKey::MaxLevel); }
void Settings::SetMaxLevel(int value) { Write(IntKey::MaxLevel, value); }
int Settings::GetTypeMove() { return Read(IntKey::TypeMove); }
void Settings::SetTypeMove(int value) { Write(IntKey::TypeMove, value); }
int Settings::GetSound() { return Read(IntKey::Sound); }
void Settings::SetSound(int value) { Write(IntKey::Sound, value); }
int Settings::GetBGSound() { return Read(IntKey::BGSound); }
void Settings::SetBGSound(int value) { Write(IntKey::BGSound, value); }
int Settings::GetMusic() { return Read(IntKey::Music); }
void Settings::SetMusic(int value) { Write(IntKey::Music, value); }
int Settings::GetTime() { return Read(IntKey::Time); }
void Settings::SetTime(int value) { Write(IntKey::Time, value); }
int Settings::GetMarks() { return Read(IntKey::Marks); }
void Settings::SetMarks(int value) { Write(IntKey::Marks, value); }
int Settings::GetTimePlay() { return Read(IntKey::TimePlay); }
void Settings::SetTimePlay(int value) { Write(IntKey::TimePlay, value); }
int Settings::GetContinue() { return Read(IntKey::Continue); }
void Settings::SetContinue(int value) { Write(IntKey::Continue, value); }

std::string Settings::GetContinueData() {
  if (!Store().HasKey("continuedata")) SetContinueData("");
  return Store().GetString("continuedata", "");
}
void Settings::SetContinueData(const std::string& value) { Store().SetString("continuedata", value); }

std::optional<std::string> Settings::TakeContinueData(std::string& problem) {
  const int flag = GetContinue();  // a fresh install gets the key
  if (!HoldsInt(Spec(IntKey::Continue).name)) {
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
