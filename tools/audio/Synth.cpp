// Voice rendering. Every voice starts from a zero crossing or behind a short ramp and ends
// at zero, so notes never click.
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {
namespace {

// Each voice turns its note's times into frames, then computes one sample at a time as a waveform
// times an envelope and adds it to the buffer, so notes may overlap freely. Oscillators and
// filters are local to a call, and no note disturbs another. Pad, Brass and Noise draw from the
// one random state, so the order of calls affects how they sound. Pluck, Fm, Bass and Sweep depend
// on their arguments alone.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kAttackRamp = 0.003f;

// Topology-preserving state-variable filter: stable while its cutoff moves every sample.
class StateVariableFilter {
 public:
  float Process(float input, float cutoff, float q, NoiseFilter mode) {
    // The upper limit, 19845 Hz, keeps the tangent's argument clear of pi/2, where it would blow
    // up.
    const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 10.0f, 0.45f * kSampleRate) / kSampleRate);
    const float k = 1.0f / q;
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = input - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both states change only after v1 and v2 are known, because each of those needs both old
    // values.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode) {
      case NoiseFilter::LowPass: return v2;
      case NoiseFilter::BandPass: return v1;
      // The high-pass is what remains of the input once the band and low parts are taken away.
      case NoiseFilter::HighPass: return input - k * v1 - v2;
    }
    return v2;
  }

 private:
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

// A saw with polyBLEP corners, so high notes do not alias.
class Saw {
 public:
  explicit Saw(double phase) : phase_(phase) {}
  float Next(double freq) {
    const double dt = freq / kSampleRate;
    phase_ += dt;
    // One subtraction is enough as long as the frequency stays below the sample rate.
    if (phase_ >= 1.0) phase_ -= 1.0;
    double value = 2.0 * phase_ - 1.0;
    // The saw's jump from 1 to -1 is rounded over one sample on each side. Right at the wrap the
    // plain value is -1 and the correction adds 1, so the curve passes through 0. At 441 Hz only
    // phases below 0.01 and above 0.99 are touched.
    if (phase_ < dt) {
      const double t = phase_ / dt;
      value -= t + t - t * t - 1.0;
    } else if (phase_ > 1.0 - dt) {
      const double t = (phase_ - 1.0) / dt;
      value -= t * t + t + t + 1.0;
    }
    return static_cast<float>(value);
  }

 private:
  double phase_;
};

float Ramp(float t, float attack) {
  // Also handles an attack of 0, which would otherwise divide by zero.
  if (t >= attack) return 1.0f;
  const float x = t / attack;
  return x * x * (3.0f - 2.0f * x);
}

// 1 while held, then a quadratic fall to exactly 0 over `release`.
float Release(float t, float held, float release) {
  if (t <= held) return 1.0f;
  const float x = std::min(1.0f, (t - held) / release);
  return (1.0f - x) * (1.0f - x);
}

size_t FrameOf(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate)); }

// Rounds down, unlike FrameOf, so no frame lies beyond the given length.
size_t FramesFor(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

}  // namespace

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz.
float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

float Synth::Random() {
  // xorshift64*: tiny, fast and the same on every platform.
  state_ ^= state_ >> 12;
  // Shifts and xors turn zero into zero, so the state must never be zero.
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The top 24 bits over 2^24 give a value from 0 up to but not including 1, and a float holds
  // each of them exactly.
  return static_cast<float>((state_ * 0x2545F4914F6CDD1DULL) >> 40) / 16777216.0f;
}

void Synth::Pluck(AudioBuffer& out, const Note& note, float brightness, float decay) {
  constexpr float kDamp = 0.12f;
  // After six decay times the fundamental is down to 0.25 percent, so longer notes stop there. A 1
  // s note with a decay of 0.1 s lasts 0.6 s, its release starting at 0.48 s.
  const float duration = std::min(note.length + kDamp, decay * 6.0f);
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(duration);
  constexpr int kPartials = 10;
  float amp[kPartials];
  float tau[kPartials];
  float norm = 0.0f;
  for (int k = 0; k < kPartials; ++k) {
    // Partials from 16 kHz up are left out, well before they could alias. A 2000 Hz note keeps
    // seven. The note itself must lie below that limit, as norm would otherwise be zero.
    const bool audible = note.freq * (k + 1) < 16000.0f;
    amp[k] = audible ? std::pow(brightness, static_cast<float>(k)) / (k + 1) : 0.0f;
    // Higher partials die sooner, the tenth 7.3 times as fast as the first, so the tone mellows as
    // it rings.
    tau[k] = decay / (1.0f + 0.7f * k);
    norm += amp[k];
  }
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float value = 0.0f;
    for (int k = 0; k < kPartials; ++k) {
      if (amp[k] == 0.0f) continue;
      value += amp[k] * std::exp(-t / tau[k]) * static_cast<float>(std::sin(kTwoPi * note.freq * (k + 1) * t));
    }
    const float env = Ramp(t, kAttackRamp) * Release(t, duration - kDamp, kDamp);
    out.AddPanned(start + i, value / norm * env * note.gain, note.pan);
  }
}

void Synth::Fm(AudioBuffer& out, const Note& note, float ratio, float index, float decay, float indexDecay) {
  constexpr float kRelease = 0.25f;
  const float duration = std::min(note.length + kRelease, decay * 7.0f);
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(duration);
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const double modulator = std::sin(kTwoPi * note.freq * ratio * t);
    // The modulation fades on its own clock. With an indexDecay shorter than the decay, the note
    // starts bright and ends as nearly a pure sine.
    const double depth = index * std::exp(-t / indexDecay);
    const float value = static_cast<float>(std::sin(kTwoPi * note.freq * t + depth * modulator));
    const float env = Ramp(t, kAttackRamp) * std::exp(-t / decay) * Release(t, duration - kRelease, kRelease);
    out.AddPanned(start + i, value * env * note.gain, note.pan);
  }
}

void Synth::Pad(AudioBuffer& out, const Note& note, float attack, float release, float cutoff) {
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(note.length + release);
  constexpr float kCents[3] = {-9.0f, 0.0f, 8.0f};
  // Random start phases keep the saws' corners from lining up. The flat saw goes to the left
  // filter, the sharp one to the right and the middle one to both, which gives the width.
  Saw saws[3] = {Saw(Random()), Saw(Random()), Saw(Random())};
  StateVariableFilter left;
  StateVariableFilter right;
  const float lfoPhase = Random() * 6.2831853f;
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float s[3];
    for (int v = 0; v < 3; ++v) s[v] = saws[v].Next(note.freq * std::pow(2.0f, kCents[v] / 1200));
    // Moves the cutoff by 18 percent either way, about once in 7 seconds, from a random point in
    // the cycle.
    const float lfo = 1.0f + 0.18f * std::sin(0.9f * t + lfoPhase);
    const float l = left.Process(s[0] + 0.6f * s[1], cutoff * lfo, 0.6f, NoiseFilter::LowPass);
    const float r = right.Process(s[2] + 0.6f * s[1], cutoff * lfo, 0.6f, NoiseFilter::LowPass);
    const float env = Ramp(t, attack) * Release(t, note.length, release) * note.gain * 0.4f;
    // Pan acts as a balance here: the centre gives both sides a factor of 1, and hard right gives
    // 0 and 2.
    const float side = 0.5f * (1.0f + note.pan);
    out.Add(start + i, l * env * (1.0f - side) * 2.0f, r * env * side * 2.0f);
  }
}

void Synth::Bass(AudioBuffer& out, const Note& note) {
  constexpr float kRelease = 0.12f;
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(note.length + kRelease);
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const double phase = kTwoPi * note.freq * t;
    const float value = static_cast<float>(std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
    // Falls from 1 towards 0.45 and not to zero, so a held note keeps sounding until its release.
    const float body = 0.45f + 0.55f * std::exp(-t / 0.5f);
    const float env = Ramp(t, 0.008f) * body * Release(t, note.length, kRelease);
    out.AddPanned(start + i, value * env * note.gain * 0.7f, note.pan);
  }
}

void Synth::Brass(AudioBuffer& out, const Note& note) {
  constexpr float kRelease = 0.22f;
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(note.length + kRelease);
  Saw a(Random());
  Saw b(Random());
  StateVariableFilter filter;
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Vibrato waits 0.2 s and takes another 0.3 s to reach its full 0.4 percent, so short notes
    // stay straight.
    const float vibrato =
        1.0f + 0.004f * Ramp(std::max(0.0f, t - 0.2f), 0.3f) * std::sin(2.0f * std::numbers::pi_v<float> * 5.5f * t);
    const float f = note.freq * vibrato;
    const float raw = a.Next(f * 0.998f) + b.Next(f * 1.003f);
    // The cutoff starts at 1.5 times the note's frequency, opens to about 6 times within 0.05 s
    // and settles near 3.75, which makes the brassy onset.
    const float open = Ramp(t, 0.05f) * (0.45f + 0.55f * std::exp(-t / 0.25f));
    const float value = filter.Process(raw, note.freq * (1.5f + 5.0f * open), 0.8f, NoiseFilter::LowPass);
    const float env = Ramp(t, 0.025f) * (0.8f + 0.2f * std::exp(-t / 0.15f)) * Release(t, note.length, kRelease);
    out.AddPanned(start + i, value * env * note.gain * 0.5f, note.pan);
  }
}

void Synth::Sweep(AudioBuffer& out, const Note& note, float endFreq, float decay) {
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(note.length);
  constexpr float kTail = 0.008f;
  double phase = 0.0;
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Glides by equal musical steps in equal times: from 880 to 220 Hz it passes 440 halfway. Both
    // frequencies must be above zero.
    const float f = note.freq * std::pow(endFreq / note.freq, t / note.length);
    // The phase is accumulated because the frequency changes; multiplying the current frequency by
    // the time would bend the pitch wrongly.
    phase += kTwoPi * f / kSampleRate;
    const float env = Ramp(t, kAttackRamp) * std::exp(-t / decay) * Release(t, note.length - kTail, kTail);
    out.AddPanned(start + i, static_cast<float>(std::sin(phase)) * env * note.gain, note.pan);
  }
}

void Synth::Noise(AudioBuffer& out, const NoiseNote& note) {
  const size_t start = FrameOf(note.start);
  const size_t frames = FramesFor(note.length);
  StateVariableFilter filter;
  for (size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float x = t / note.length;
    // The cutoff glides in the same even musical steps as Sweep's pitch.
    const float cutoff = note.fromHz * std::pow(note.toHz / note.fromHz, x);
    const float white = Random() * 2.0f - 1.0f;
    const float value = filter.Process(white, cutoff, note.resonance, note.filter);
    float env = 0.0f;
    if (t < note.attack) {
      env = Ramp(t, note.attack);
    } else {
      // Continues from 1 where the attack ends and reaches 0 at the note's length. With an attack
      // of 0.1 s and a length of 0.5 s, fall is 0.5 at 0.3 s and the level 0.25.
      const float fall = 1.0f - (t - note.attack) / (note.length - note.attack);
      env = fall * fall;
    }
    out.AddPanned(start + i, value * env * note.gain, note.pan);
  }
}

}  // namespace tools
