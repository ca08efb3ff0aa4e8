/*
 * Converts sound kinds to text names and back through one table, in which a kind's number is its
 * index.
 */
#include "game/audio/TypeAudio.h"

#include <array>

namespace octile {

namespace {
// Order must follow the enum's values: index 11 is SounCollect1. A list that is too short still
// compiles and leaves empty names at the end.
constexpr std::array<std::string_view, kTypeAudioCount> kNames = {
    "SoundBG",   "SoundScore",   "SoundClick",   "SoundLose",        "SoundStop",    "SoundCollect", "SoundPutFall",
    "SoundBoom", "SoundBop",     "SoundPopup",   "SoundFinishVideo", "SounCollect1", "SounCollect2", "SounCollect3",
    "SounReady", "SounCollect4", "SounCollect5", "SoundOverBest",    "SoundGood",    "SoundExelent", "SoundPerfect"};
}

std::string_view TypeAudioName(TypeAudio type) { return kNames[static_cast<std::size_t>(type)]; }

std::optional<TypeAudio> TypeAudioFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<TypeAudio>(i);
  return std::nullopt;
}

}  // namespace octile
