/*
 * Mixes the playing voices into 16-bit stereo, from samples in memory or from a reader that
 * decodes as it goes. The Play calls only set up a voice; Mix then advances it, loops it or ends
 * it. The music has the last voice, after the sound channels. Nothing here locks, so callers must
 * keep other calls from overlapping with Mix.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipReader.h"

namespace engine {

VoiceMixer::VoiceMixer(int sounds) : voices_(static_cast<std::size_t>(std::max(0, sounds)) + 1) {}

// Looks at the sound channels only. When all are playing, paused ones included, it picks the one
// started first: with serials 7, 3 and 9 that is channel 1.
int VoiceMixer::FreeVoice() const {
  int oldest = 0;
  for (int i = 0; i < musicVoice(); ++i) {
    if (!voices_[Index(i)].playing) return i;
    if (voices_[Index(i)].serial < voices_[Index(oldest)].serial) oldest = i;
  }
  return oldest;
}

bool VoiceMixer::PlaySound(int voice, Samples samples, std::int64_t from, bool loop, float volume) {
  // MixSound relies on this: a loop from a start at or past the end would never advance.
  if (from < 0 || from >= samples.frames) return false;
  Voice& v = voices_[Index(voice)];
  v.samples = samples;
  v.reader = nullptr;
  // A looping sound goes back to where it started, not to 0: 100 frames started at 40 repeat
  // frames 40 to 99. Music returns to 0.
  v.loopStart = from;
  Start(v, from, loop, volume);
  return true;
}

void VoiceMixer::PlayMusic(ClipReader& reader, std::int64_t from, bool loop, float volume) {
  StartStream(voices_[Index(musicVoice())], reader, std::max<std::int64_t>(0, from), 0, loop, volume);
}

void VoiceMixer::PlayStream(int voice, ClipReader& reader, std::int64_t from, bool loop, float volume) {
  from = std::max<std::int64_t>(0, from);
  StartStream(voices_[Index(voice)], reader, from, from, loop, volume);
}

void VoiceMixer::StartStream(Voice& v, ClipReader& reader, std::int64_t from, std::int64_t loopStart, bool loop,
                             float volume) {
  // Two voices on one reader would each move the other's place in the file, so the earlier one
  // ends.
  for (Voice& other : voices_)
    if (&other != &v && other.reader == &reader) End(other);
  v.samples = {};
  v.reader = &reader;
  v.loopStart = loopStart;
  // The seek itself waits for the next mix of this voice, in MixStream.
  v.seek = true;
  Start(v, from, loop, volume);
}

void VoiceMixer::Start(Voice& v, std::int64_t from, bool loop, float volume) {
  v.position = from;
  v.loop = loop;
  v.playing = true;
  v.paused = false;
  v.serial = ++plays_;
  SetGain(v, volume);
}

void VoiceMixer::Stop(int voice) { End(voices_[Index(voice)]); }

void VoiceMixer::End(Voice& v) {
  v.playing = false;
  v.paused = false;
  v.reader = nullptr;
  v.samples = {};
}

void VoiceMixer::SetPaused(int voice, bool paused) {
  Voice& v = voices_[Index(voice)];
  v.paused = v.playing && paused;
}

void VoiceMixer::SetVolume(int voice, float volume) { SetGain(voices_[Index(voice)], volume); }

void VoiceMixer::SetGain(Voice& v, float volume) {
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.gain = static_cast<std::int32_t>(std::lround(v.volume * kUnity));
}

int VoiceMixer::active() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

bool VoiceMixer::reading(const ClipReader& reader) const {
  return std::any_of(voices_.begin(), voices_.end(), [&reader](const Voice& v) { return v.reader == &reader; });
}

void VoiceMixer::Mix(std::int16_t* out, int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kBlock);
    std::fill_n(sum_.begin(), n * kChannels, 0);
    for (Voice& v : voices_) {
      if (!v.playing || v.paused) continue;
      if (v.reader) MixStream(v, n);
      else MixSound(v, n);
    }
    // Clipped once, after all voices are added: 30000 + 10000 - 15000 gives 25000, where clipping
    // at each step would give 17767.
    for (int i = 0; i < n * kChannels; ++i)
      out[i] = static_cast<std::int16_t>(std::clamp(sum_[Index(i)], -32768, 32767));
    out += n * kChannels;
    frames -= n;
  }
}

void VoiceMixer::MixSound(Voice& v, int frames) {
  int done = 0;
  while (done < frames && v.playing) {
    // Takes what is left of the sound or of the block, whichever is less. With 30 frames to fill
    // and 10 left, a loop adds 10, goes back and adds 20.
    const int n = static_cast<int>(std::min<std::int64_t>(frames - done, v.samples.frames - v.position));
    Add(v.samples.data + v.position * kChannels, n, done, v.gain);
    done += n;
    v.position += n;
    if (v.position < v.samples.frames) continue;
    if (v.loop) v.position = v.loopStart;
    else End(v);
  }
}

void VoiceMixer::MixStream(Voice& v, int frames) {
  if (v.seek) {
    v.reader->Seek(v.position);
    v.seek = false;
  }
  bool rewound = false;  // a loop that reads nothing right after going back is an empty file
  int done = 0;
  while (done < frames) {
    const int n = v.reader->Read(read_.data(), frames - done);
    Add(read_.data(), n, done, v.gain);
    done += n;
    v.position += n;
    if (n > 0) {
      rewound = false;
      continue;
    }
    // A short read is not yet the end; only a read of 0 frames ends the voice or takes it back to
    // loopStart.
    if (!v.loop || rewound) {
      End(v);
      return;
    }
    v.reader->Seek(v.loopStart);
    v.position = v.loopStart;
    rewound = true;
  }
}

void VoiceMixer::Add(const std::int16_t* from, int frames, int at, std::int32_t gain) {
  std::int32_t* to = sum_.data() + at * kChannels;
  // Rounded towards zero, so that a quieter voice keeps its waveform's symmetry.
  for (int i = 0; i < frames * kChannels; ++i) to[i] += from[i] * gain / kUnity;
}

}  // namespace engine
