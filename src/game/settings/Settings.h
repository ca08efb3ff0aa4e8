// The one door to the preference store for game code: every key, its type and its default.
#pragma once

#include <optional>
#include <string>

namespace octile {

class Settings {
 public:
  Settings() = delete;

  static int GetBest();
  static void SetBest(int value);
  static int GetLevel();
  static void SetLevel(int value);
  static int GetMaxLevel();
  static void SetMaxLevel(int value);
  static int GetTypeMove();
  static void SetTypeMove(int value);
  static int GetSound();
  static void SetSound(int value);
  static int GetBGSound();
  static void SetBGSound(int value);
  static int GetMusic();
  static void SetMusic(int value);
  static int GetTime();
  static void SetTime(int value);
  // The colour-blind marks, "marks": 1 on, 0 off (a missing key is off and stays missing).
  static int GetMarks();
  static void SetMarks(int value);
  static int GetTimePlay();
  static void SetTimePlay(int value);
  static int GetContinue();
  static void SetContinue(int value);
  static std::string GetContinueData();
  static void SetContinueData(const std::string& value);
  // The saved game, taken: once "continue" is set both keys are cleared, so a saved game is
  // offered once. None when no game was saved; `problem` is set when the keys hold the wrong types.
  static std::optional<std::string> TakeContinueData(std::string& problem);
  // Stars of level `index`, under "star<index>".
  static int GetStar(int index);
  static void SetStar(int value, int index);

  static bool HasKey(const std::string& key);
};

}  // namespace octile
