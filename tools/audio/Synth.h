// A small synthesizer that renders notes into an AudioBuffer: plucked and FM voices, pads,
// bass, brass, pitch sweeps and filtered noise. Its noise is seeded, so output repeats.
#pragma once

#include <cstdint>

#include "audio/AudioBuffer.h"

namespace tools {

struct Note {
  double start = 0.0;   // seconds into the buffer
  float freq = 440.0f;  // Hz
  float length = 0.5f;  // seconds held before the release
  float gain = 1.0f;
  float pan = 0.0f;  // -1 left .. 1 right
};

enum class NoiseFilter { LowPass, BandPass, HighPass };

struct NoiseNote {
  double start = 0.0;
  float length = 0.2f;  // whole duration, attack included
  float gain = 1.0f;
  float pan = 0.0f;
  float fromHz = 1000.0f;  // the filter glides exponentially from here...
  float toHz = 1000.0f;    // ...to here over the length
  float resonance = 0.7f;  // filter Q
  float attack = 0.002f;
  NoiseFilter filter = NoiseFilter::LowPass;
};

float MidiToHz(float midi);

class Synth {
 public:
  explicit Synth(uint64_t seed) : state_(seed) {}

  // Uniform in [0, 1).
  float Random();

  // A plucked string: harmonic partials whose upper ones fade first. `brightness` in (0, 1)
  // keeps more upper partials; `decay` is the fundamental's time constant in seconds.
  void Pluck(AudioBuffer& out, const Note& note, float brightness, float decay);
  // Two-operator FM: a modulator at `ratio` times the pitch, depth `index` falling with
  // time constant `indexDecay`; the level falls with time constant `decay`.
  void Fm(AudioBuffer& out, const Note& note, float ratio, float index, float decay, float indexDecay);
  // Three detuned saws through a gently moving low-pass, spread in stereo.
  void Pad(AudioBuffer& out, const Note& note, float attack, float release, float cutoff);
  // Sine bass with a little second and third harmonic, so small speakers still carry it.
  void Bass(AudioBuffer& out, const Note& note);
  // Saws through a low-pass that opens with the attack, with a late vibrato.
  void Brass(AudioBuffer& out, const Note& note);
  // A sine gliding exponentially from the note's pitch to `endFreq` over its length,
  // falling with time constant `decay`; clicks, knocks, bops and drops.
  void Sweep(AudioBuffer& out, const Note& note, float endFreq, float decay);
  // Filtered white noise: hiss, shakers, whooshes, thuds.
  void Noise(AudioBuffer& out, const NoiseNote& note);

 private:
  uint64_t state_;
};

}  // namespace tools
