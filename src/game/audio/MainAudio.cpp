/*
 * Plays the game's music and effects through one AudioSource per sound-table entry, found by kind.
 * Awake creates the sources, then starts the music; PlaySound checks the music or effects switch,
 * picks the source and notes the sound in a ring buffer that RecentSounds reads back.
 */
#include "game/audio/MainAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

namespace octile {

namespace {
constexpr float kMusicStarts[] = {0, 5, 13, 19, 22, 28};
constexpr TypeAudio kCollectCycle[] = {TypeAudio::SounCollect1, TypeAudio::SounCollect2, TypeAudio::SounCollect3,
                                       TypeAudio::SounCollect4, TypeAudio::SounCollect5};
}  // namespace

// The sources must exist before SetBGMusic, which looks them up to set looping and start the
// music.
void MainAudio::Awake() {
  AddComponienAudioSources();
  SetBGMusic();
  main = this;
}

void MainAudio::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a newer instance stays registered.
  if (main == this) main = nullptr;
}

// The volume is kept beside the source because muting overwrites the source's own. When a kind is
// listed twice, the later entry is the one that plays.
void MainAudio::AddComponienAudioSources() {
  for (const InputAudio& entry : listInputAudio) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(entry.audioClip);
    source->SetVolume(entry.vollume);
    vollumeData[entry.type] = entry.vollume;
    audioDict[entry.type] = source;
  }
}

void MainAudio::SetBGMusic() {
  if (auto* bg = SourceOf(TypeAudio::SoundBG)) bg->SetLoop(true);
  if (auto* score = SourceOf(TypeAudio::SoundScore)) score->SetLoop(true);
  PlaySound(TypeAudio::SoundBG);
}

engine::AudioSource* MainAudio::SourceOf(TypeAudio type) const {
  auto it = audioDict.find(type);
  return it == audioDict.end() ? nullptr : it->second;
}

void MainAudio::PlaySound(TypeAudio type) {
  if (type == TypeAudio::SoundBG) {
    if (!isSoundBgOn) return;
    engine::AudioSource* music = SourceOf(type);
    if (!music) return;
    // Stopped first: a playing source would jump to the new position and then restart from 0.
    music->Stop();
    // The bound 6 is the number of entries in kMusicStarts and must change with it.
    music->SetTime(kMusicStarts[engine::Random::Range(0, 6)]);
    music->Play();
    Remember(type);
    return;
  }
  if (!isSoundOn) return;
  // A request for SounCollect1 means the next of the five: with round at 4 it plays SounCollect5
  // and round returns to 0.
  if (type == TypeAudio::SounCollect1) {
    type = kCollectCycle[round];
    round = (round + 1) % 5;
  }
  if (engine::AudioSource* source = SourceOf(type)) {
    source->Play();
    Remember(type);
  }
}

void MainAudio::StopSound(TypeAudio type) {
  if (engine::AudioSource* source = SourceOf(type)) source->Stop();
}

// Changes volumes only; it is isSoundOn that keeps new effects from starting.
void MainAudio::SetEffectsVolume(bool on) {
  for (auto& [type, source] : audioDict)
    if (type != TypeAudio::SoundBG) source->SetVolume(on ? vollumeData[type] : 0);
}

void MainAudio::SoundOn() {
  isSoundOn = true;
  SetEffectsVolume(true);
}

void MainAudio::SoundOff() {
  isSoundOn = false;
  SetEffectsVolume(false);
}

// Restores the volume without starting the music, which takes a PlaySound call.
void MainAudio::SoundBgOn() {
  isSoundBgOn = true;
  if (auto* bg = SourceOf(TypeAudio::SoundBG)) bg->SetVolume(vollumeData[TypeAudio::SoundBG]);
}

void MainAudio::SoundBgOff() {
  isSoundBgOn = false;
  if (auto* bg = SourceOf(TypeAudio::SoundBG)) bg->SetVolume(0);
}

void MainAudio::Remember(TypeAudio type) {
  recent_[recentCount_ % kRecent] = {type, engine::Time::frameCount()};
  ++recentCount_;
}

std::vector<std::pair<TypeAudio, std::uint64_t>> MainAudio::RecentSounds() const {
  std::vector<std::pair<TypeAudio, std::uint64_t>> out;
  const std::size_t n = recentCount_ < kRecent ? recentCount_ : kRecent;
  // Walks the last n sounds from the oldest. If kRecent were 4, after 6 sounds i would run from 2
  // to 5 and read slots 2, 3, 0, 1.
  for (std::size_t i = recentCount_ - n; i < recentCount_; ++i) out.push_back(recent_[i % kRecent]);
  return out;
}

}  // namespace octile
