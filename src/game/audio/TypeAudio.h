// The game's sound kinds; MainAudio plays them by kind.
#pragma once

#include <optional>
#include <string_view>

namespace octile {

// Each value is an index into the name table in TypeAudio.cpp, so a new kind needs a name at the
// same place and a larger kTypeAudioCount.
enum class TypeAudio {
  SoundBG = 0,
  SoundScore = 1,
  SoundClick = 2,
  SoundLose = 3,
  SoundStop = 4,
  SoundCollect = 5,
  SoundPutFall = 6,
  SoundBoom = 7,
  SoundBop = 8,
  SoundPopup = 9,
  SoundFinishVideo = 10,
  SounCollect1 = 11,
  SounCollect2 = 12,
  SounCollect3 = 13,
  SounReady = 14,
  SounCollect4 = 15,
  SounCollect5 = 16,
  SoundOverBest = 17,
  SoundGood = 18,
  SoundExelent = 19,
  SoundPerfect = 20,
};

// One more than the last value, 20.
inline constexpr int kTypeAudioCount = 21;

std::string_view TypeAudioName(TypeAudio type);
std::optional<TypeAudio> TypeAudioFromName(std::string_view name);

}  // namespace octile
