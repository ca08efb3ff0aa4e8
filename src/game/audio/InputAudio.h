// One entry of the sound table: a kind, its clip and its volume.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/audio/TypeAudio.h"

namespace octile {

struct InputAudio {
  TypeAudio type = TypeAudio::SoundBG;
  std::shared_ptr<const engine::AudioClip> audioClip;
  float vollume = 1;
};

}  // namespace octile
