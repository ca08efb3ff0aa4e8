// The game's one sound player: a source per kind, the looping music, the line-clear cycle and
// the two switches that mute by volume.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/audio/InputAudio.h"

namespace engine {
class AudioSource;
}

namespace octile {

class MainAudio : public engine::ComponentT<MainAudio> {
 public:
  // Scene data.
  std::vector<InputAudio> listInputAudio;
  bool isSoundOn = true;
  bool isSoundBgOn = true;

  static MainAudio* Main() { return main; }

  void Awake() override;
  void OnDestroy() override;

  void PlaySound(TypeAudio type);
  void StopSound(TypeAudio type);
  void SoundOn();
  void SoundOff();
  void SoundBgOn();
  void SoundBgOff();

  // The last sounds started, oldest first: kind and frame.
  std::vector<std::pair<TypeAudio, std::uint64_t>> RecentSounds() const;
  engine::AudioSource* SourceOf(TypeAudio type) const;

 private:
  static constexpr std::size_t kRecent = 16;

  void AddComponienAudioSources();
  void SetBGMusic();
  void SetEffectsVolume(bool on);
  void Remember(TypeAudio type);

  static inline MainAudio* main = nullptr;
  std::map<TypeAudio, engine::AudioSource*> audioDict;
  std::map<TypeAudio, float> vollumeData;
  int round = 0;
  std::array<std::pair<TypeAudio, std::uint64_t>, kRecent> recent_{};
  std::size_t recentCount_ = 0;
};

}  // namespace octile
