// Generates the game's sounds into assets/sounds/ (WAV one-shots, the OGG music loop) and
// the sound table assets/data/sounds.json. Deterministic: every noise source is seeded.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "audio/AudioBuffer.h"
#include "audio/Echo.h"
#include "audio/Reverb.h"
#include "audio/Synth.h"
#include "audio/VorbisWriter.h"

namespace {

using tools::AudioBuffer;
using tools::MidiToHz;
using tools::NoiseFilter;
using tools::NoiseNote;
using tools::Note;
using tools::Synth;

// Finished applies this to the one-shots, while MakeMusic and MakeScore normalise to it
// themselves. Relative loudness is therefore set by SoundKind::volume and not by the samples.
constexpr float kPeakDb = -3.0f;
constexpr float kMusicQuality = 0.4f;
// Short sounds are mostly attack: a little more quality keeps their transients crisp.
constexpr float kEffectQuality = 0.5f;

// Processes what the buffer already holds, so callers add it after the last note. The reverb is
// built anew on each call, which keeps one sound's tail out of the next.
void AddRoom(AudioBuffer& buffer, float room, float damp, float wet) {
  tools::Reverb reverb(room, damp, wet);
  buffer.AddEffect(reverb);
}

// `seconds` is the delay between repeats. Where a sound uses both effects the echo goes in before
// the room, so the repeats get reverb too.
void AddEcho(AudioBuffer& buffer, float seconds, float feedback, float wet) {
  tools::Echo echo(seconds, feedback, wet);
  buffer.AddEffect(echo);
}

// Room for reverb tails behind a one-shot's last note; Finished trims what stays unused.
constexpr double kTailRoom = 1.5;

AudioBuffer OneShot(double seconds) { return AudioBuffer(seconds + kTailRoom); }

// One-shots end where they fall silent, fade their edges and share one peak level.
AudioBuffer Finished(AudioBuffer buffer) {
  // The order matters: trimming first puts the fade-out on the audible end instead of on silence
  // about to be cut, and the peak is measured last, on what is really kept.
  buffer.TrimTail(-54.0f, 0.06);
  buffer.FadeEdges(0.0015, 0.06);
  buffer.NormalizePeak(kPeakDb);
  return buffer;
}

// Builds a Note from a MIDI number, where 69 is 440 Hz and 12 steps make an octave. Sweep calls
// fill the same fields by hand because their pitches are already in Hz.
Note At(double start, float midi, float length, float gain, float pan = 0.0f) {
  return {start, MidiToHz(midi), length, gain, pan};
}

// A wooden knock: a falling low sine for the body, a short band of noise for the contact.
void Knock(Synth& synth, AudioBuffer& out, double start, float pitch, float gain) {
  // The end pitches are ratios of `pitch`, so the knock keeps its character at any height. With
  // 330 Hz the body falls to 198 Hz and the overtone goes from 891 to 726 Hz.
  synth.Sweep(out, {start, pitch, 0.14f, gain, 0.0f}, pitch * 0.6f, 0.035f);
  synth.Sweep(out, {start, pitch * 2.7f, 0.06f, gain * 0.4f, 0.0f}, pitch * 2.2f, 0.014f);
  synth.Noise(out, {start, 0.045f, gain * 0.4f, 0.0f, 1600.0f, 700.0f, 1.6f, 0.001f, NoiseFilter::BandPass});
}

// A ping above this drops by whole octaves, so it stays in the scale: MIDI 108 (4186 Hz) passes,
// while 114 (5920 Hz) becomes 102 (2960 Hz).
constexpr float kSparkleMaxHz = 4200.0f;

// Tiny high pings scattered in time and space, drawn from a major pentatonic.
void Sparkles(Synth& synth, AudioBuffer& out, double start, double spread, int count, float rootMidi, float gain) {
  // Semitones above the root. The random index below stays in 0..4 only while Random() is at least
  // 0 and below 1.
  constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
  for (int i = 0; i < count; ++i) {
    // Starts fall anywhere in `spread` seconds after `start` and are not sorted. The caller's
    // buffer must reach past start + spread plus the ping's own length.
    const double when = start + spread * synth.Random();
    // The root, raised by no octave or one, plus a scale step. A root of 84 gives pitches from 84
    // to 105.
    float midi =
        rootMidi + 12.0f * static_cast<int>(synth.Random() * 2) + kPentatonic[static_cast<int>(synth.Random() * 5)];
    // Keep the FM sidebands of the highest pings under the Nyquist frequency.
    while (MidiToHz(midi) > kSparkleMaxHz) midi -= 12.0f;
    // Pans from -0.8 to 0.8, so no ping sits hard on one side.
    const float pan = synth.Random() * 1.6f - 0.8f;
    synth.Fm(out, At(when, midi, 0.05f, gain * (0.5f + 0.5f * synth.Random()), pan), 3.0f, 0.9f, 0.09f, 0.04f);
  }
}

// Band-passed noise gliding from one frequency to the other. The second time value is 0.6 of the
// length, so long and short rushes keep the same shape: 0.65 s gives 0.39 s.
void Whoosh(Synth& synth, AudioBuffer& out, double start, float length, float fromHz, float toHz, float gain) {
  synth.Noise(out, {start, length, gain, 0.0f, fromHz, toHz, 1.1f, length * 0.6f, NoiseFilter::BandPass});
}

// --- music ---------------------------------------------------------------------------

constexpr double kBeat = 60.0 / 96.0;
// A beat is 0.625 s at 96 beats a minute, so a bar is 2.5 s and the 24 bars last 60 s.
constexpr double kBar = 4 * kBeat;
// Changing this takes more than a longer kProgression: the phrase borders at bars 8 and 16 are
// written out in the arpeggio, chimes and percussion, and kMelody names its bars by number.
constexpr int kBars = 24;

// One harmony shared by the pads, bass, arpeggio and chimes, so editing a chord changes all four
// parts together.
struct Chord {
  // Lowest note first. MusicChimes takes the last entry as the top, and MusicArpeggio raises the
  // first by two octaves to reach or pass the others.
  int voicing[4];  // close voicing around middle C, MIDI
  int bass;        // MIDI
};

// The voicings are inversions kept within 53..67, so the upper voices move little from chord to
// chord. The root is sounded by `bass`, which need not match the lowest voice.
constexpr Chord kFmaj7 = {{53, 57, 60, 64}, 41};
constexpr Chord kAm7 = {{55, 57, 60, 64}, 45};
constexpr Chord kBbmaj7 = {{53, 57, 58, 62}, 46};
constexpr Chord kCsus = {{55, 60, 65, 67}, 48};
// Has a D (62) beside G, C and E, so it is a C chord with an added ninth.
constexpr Chord kC = {{55, 60, 62, 64}, 48};
constexpr Chord kDm7 = {{53, 57, 60, 62}, 50};
constexpr Chord kGm7 = {{55, 58, 62, 65}, 43};

// Three eight-bar phrases, A B A'; B ends on C so the loop falls back home to F.
constexpr const Chord* kProgression[kBars] = {&kFmaj7, &kFmaj7, &kAm7,    &kAm7,    &kBbmaj7, &kBbmaj7, &kCsus, &kC,
                                              &kDm7,   &kDm7,   &kBbmaj7, &kBbmaj7, &kGm7,    &kGm7,    &kC,    &kC,
                                              &kFmaj7, &kFmaj7, &kAm7,    &kAm7,    &kBbmaj7, &kBbmaj7, &kCsus, &kC};

// Bars count from 0 and start at 8, which leaves the first phrase without a lead. No note in the
// table runs past the end of its bar.
struct MelodyNote {
  int bar;
  // Position within the bar, counted from 0; `beats` is the length. {12, 3.5f, 72, 0.5f} is the
  // last half beat of bar 12.
  float beat;
  int midi;
  float beats;
};

// clang-format off
constexpr MelodyNote kMelody[] = {
    // B, over Dm7 Bbmaj7 Gm7 C
    {8, 0, 69, 1.5f}, {8, 1.5f, 72, 0.5f}, {8, 2, 74, 2},
    {9, 0, 72, 1}, {9, 1, 69, 1}, {9, 2, 65, 2},
    {10, 0, 74, 1.5f}, {10, 1.5f, 72, 0.5f}, {10, 2, 70, 1}, {10, 3, 69, 1},
    {11, 0, 65, 3},
    {12, 0, 67, 1}, {12, 1, 70, 1}, {12, 2, 74, 1.5f}, {12, 3.5f, 72, 0.5f},
    {13, 0, 70, 2}, {13, 2, 69, 1}, {13, 3, 67, 1},
    {14, 0, 64, 1}, {14, 1, 67, 1}, {14, 2, 72, 2},
    {15, 0, 74, 1}, {15, 1, 76, 3},
    // A', over Fmaj7 Am7 Bbmaj7 C
    {16, 0, 72, 1}, {16, 1, 69, 1}, {16, 2, 72, 1}, {16, 3, 77, 1},
    {17, 0, 76, 3},
    {18, 0, 76, 1}, {18, 1, 72, 1}, {18, 2, 69, 1}, {18, 3, 67, 1},
    {19, 0, 69, 3},
    {20, 0, 74, 1}, {20, 1, 77, 1}, {20, 2, 76, 1}, {20, 3, 74, 1},
    {21, 0, 72, 2}, {21, 2, 69, 2},
    {22, 0, 67, 1}, {22, 1, 69, 1}, {22, 2, 72, 1.5f}, {22, 3.5f, 74, 0.5f},
    {23, 0, 72, 3},
};
// clang-format on

double BarStart(int bar) { return bar * kBar; }

// Holds each chord once for as long as it lasts, rather than striking it again on every bar.
void MusicPads(Synth& synth, AudioBuffer& bus) {
  for (int bar = 0; bar < kBars;) {
    // The run of equal chords is found by comparing addresses, which works because kProgression
    // points at the shared constants. A copy with the same notes would start a new pad.
    const Chord* chord = kProgression[bar];
    int span = 1;
    while (bar + span < kBars && kProgression[bar + span] == chord) ++span;
    for (int i = 0; i < 4; ++i) {
      // Spreads the four voices evenly from -0.5 to 0.5, the lowest on the left.
      const float pan = -0.5f + i / 3.0f;
      // Each note is 0.4 s shorter than its span: 4.6 s for a chord of two bars and 2.1 s for a
      // single bar.
      synth.Pad(bus, At(BarStart(bar), chord->voicing[i], static_cast<float>(span * kBar - 0.4), 0.22f, pan), 1.2f,
                1.6f, 1100.0f);
    }
    // The span is at least 1, so the loop advances even when a chord stands alone, as in the last
    // two bars.
    bar += span;
  }
}

// The root sounds on beat one for 2.7 beats (about 1.69 s), then a softer fifth, 7 semitones up,
// leads out of the bar on beat four. Both stop short of the next note.
void MusicBass(Synth& synth, AudioBuffer& bus) {
  for (int bar = 0; bar < kBars; ++bar) {
    const int root = kProgression[bar]->bass;
    synth.Bass(bus, At(BarStart(bar), root, static_cast<float>(2.7 * kBeat), 0.8f));
    synth.Bass(bus, At(BarStart(bar) + 3 * kBeat, root + 7, static_cast<float>(0.8 * kBeat), 0.55f));
  }
}

// Eighth-note plucks through the chord an octave up, rising and falling.
void MusicArpeggio(Synth& synth, AudioBuffer& bus) {
  // Indexes into `tones`, where 4 is the first chord note again, two octaves up. Over Fmaj7 the
  // bar plays 65, 72, 69, 76, 72, 77, 76, 69.
  constexpr int kPattern[8] = {0, 2, 1, 3, 2, 4, 3, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord* chord = kProgression[bar];
    const int tones[5] = {chord->voicing[0] + 12, chord->voicing[1] + 12, chord->voicing[2] + 12,
                          chord->voicing[3] + 12, chord->voicing[0] + 24};
    // The middle phrase, bars 8 to 15, gets quieter plucks.
    const bool inB = bar >= 8 && bar < 16;
    for (int step = 0; step < 8; ++step) {
      const float accent = step % 2 == 0 ? 1.0f : 0.75f;
      // Accent and a random 0.9 to 1.1 keep the eighths from sounding mechanical. An off-beat in B
      // is 0.22 * 0.75 = 0.165 before the random factor.
      const float gain = (inB ? 0.22f : 0.3f) * accent * (0.9f + 0.2f * synth.Random());
      const float pan = step % 2 == 0 ? -0.35f : 0.35f;
      synth.Pluck(bus, At(BarStart(bar) + step * kBeat / 2, tones[kPattern[step]], 0.35f, gain, pan), 0.42f, 0.7f);
    }
  }
}

// A soft electric-piano lead, doubled faintly an octave up by a glassy bell.
void MusicMelody(Synth& synth, AudioBuffer& bus) {
  for (const MelodyNote& n : kMelody) {
    // For {12, 3.5f, 72, 0.5f} this is 12 * 2.5 + 3.5 * 0.625 = 32.1875 s.
    const double start = BarStart(n.bar) + n.beat * kBeat;
    // Holding 92% of the written length leaves a small gap, so neighbouring notes are struck
    // apart.
    const auto length = static_cast<float>(n.beats * kBeat * 0.92);
    synth.Fm(bus, At(start, n.midi, length, 0.42f, 0.15f), 1.0f, 1.5f, 1.1f, 0.45f);
    synth.Fm(bus, At(start, n.midi + 12, length, 0.06f, 0.25f), 3.5f, 1.2f, 0.6f, 0.2f);
  }
}

// A high bell answering every other bar of the first phrase.
void MusicChimes(Synth& synth, AudioBuffer& bus) {
  // Bars 1, 3, 5 and 7: the chimes stop before the melody enters in bar 8.
  for (int bar = 1; bar < 8; bar += 2) {
    // The chord's top voice two octaves up: 88 over Fmaj7, answered half a beat later by 83 from
    // the other side.
    const int top = kProgression[bar]->voicing[3] + 24;
    synth.Fm(bus, At(BarStart(bar) + 2 * kBeat, top, 0.5f, 0.09f, 0.4f), 3.5f, 1.4f, 0.9f, 0.3f);
    synth.Fm(bus, At(BarStart(bar) + 2.5 * kBeat, top - 5, 0.5f, 0.06f, -0.4f), 3.5f, 1.4f, 0.9f, 0.3f);
  }
}

// Soft kick on one and three, a shaker on the eighths, from the second phrase on.
void MusicPercussion(Synth& synth, AudioBuffer& bus) {
  for (int bar = 8; bar < kBars; ++bar) {
    // Beats count from 0, so 0 and 2 are the musical one and three.
    for (int beat = 0; beat < 4; beat += 2) {
      synth.Sweep(bus, {BarStart(bar) + beat * kBeat, 110.0f, 0.3f, 0.55f, 0.0f}, 42.0f, 0.11f);
    }
    for (int step = 0; step < 8; ++step) {
      // The off-beats are the louder ones here, the reverse of the arpeggio's accents, so the two
      // parts interlock.
      const float gain = (step % 2 == 1 ? 0.07f : 0.04f) * (0.85f + 0.3f * synth.Random());
      synth.Noise(bus, {BarStart(bar) + step * kBeat / 2, 0.06f, gain, 0.2f, 7000.0f, 9000.0f, 0.7f, 0.012f,
                        NoiseFilter::HighPass});
    }
  }
}

// The buffers last exactly 24 bars, with none of the tail room a one-shot gets, because any extra
// time would make the beat stumble where the loop restarts.
AudioBuffer MakeMusic() {
  Synth synth(1);
  const double length = kBars * kBar;
  AudioBuffer mix(length, true);
  // Each group has its own buffer so that plucks and lead can be given different echoes while
  // pads, bass and drums stay free of them.
  AudioBuffer pads(length, true);
  AudioBuffer bass(length, true);
  AudioBuffer plucks(length, true);
  AudioBuffer lead(length, true);
  AudioBuffer drums(length, true);
  // All parts draw from one Synth, so the order of these calls is part of the result. An extra
  // random draw in the arpeggio, for example, changes the shaker's gains.
  MusicPads(synth, pads);
  MusicBass(synth, bass);
  MusicArpeggio(synth, plucks);
  MusicChimes(synth, plucks);
  MusicMelody(synth, lead);
  MusicPercussion(synth, drums);
  // Echo times follow the tempo: three quarters of a beat (0.469 s) for the plucks and one and a
  // half beats (0.9375 s) for the lead, so repeats land on the rhythmic grid.
  AddEcho(plucks, 3 * kBeat / 4, 0.35f, 0.3f);
  AddEcho(lead, 3 * kBeat / 2, 0.25f, 0.18f);
  mix.Mix(pads, 0, 0.9f);
  mix.Mix(bass, 0, 0.8f);
  mix.Mix(plucks, 0, 0.9f);
  mix.Mix(lead, 0, 0.8f);
  mix.Mix(drums, 0, 0.7f);
  // The room goes on the sum, which places all the parts in the same space.
  AddRoom(mix, 0.82f, 0.45f, 0.32f);
  // Only the peak is set. Finished would trim and fade the ends and so break the seam of the loop.
  mix.NormalizePeak(kPeakDb);
  return mix;
}

// --- game sounds ---------------------------------------------------------------------

// The count-up tick: two ticks a loop, the second a little lower, silent at both ends.
AudioBuffer MakeScore() {
  // Every maker has a Synth with a seed of its own, so changing one sound leaves the noise in the
  // others as it was.
  Synth synth(2);
  // Two slots of 0.08 s. The longest tone lasts 0.04 s, so each tick is followed by silence and
  // the spacing stays even across the loop point.
  AudioBuffer out(0.16, true);
  for (int i = 0; i < 2; ++i) {
    const float pitch = i == 0 ? 2900.0f : 2500.0f;
    synth.Sweep(out, {i * 0.08, pitch, 0.035f, 0.8f, 0.0f}, pitch * 0.85f, 0.009f);
    synth.Sweep(out, {i * 0.08, pitch / 2, 0.04f, 0.35f, 0.0f}, pitch / 2, 0.012f);
  }
  // Not passed to Finished: trimming the silence after the second tick would shorten the loop and
  // make the ticks uneven.
  out.NormalizePeak(kPeakDb);
  return out;
}

// Two falling tones give the click its pitch, and a 12 ms burst of noise at the same instant gives
// it its edge.
AudioBuffer MakeClick() {
  Synth synth(3);
  AudioBuffer out = OneShot(0.1);
  synth.Sweep(out, {0, 1900.0f, 0.05f, 0.7f, 0.0f}, 1000.0f, 0.012f);
  synth.Sweep(out, {0, 620.0f, 0.07f, 0.5f, 0.0f}, 380.0f, 0.02f);
  synth.Noise(out, {0, 0.012f, 0.3f, 0.0f, 4500.0f, 3000.0f, 1.2f, 0.0008f, NoiseFilter::BandPass});
  AddRoom(out, 0.2f, 0.6f, 0.08f);
  return Finished(out);
}

// Four falling notes of C minor, the last one drooping, over a dim pad.
AudioBuffer MakeLose() {
  Synth synth(4);
  AudioBuffer out = OneShot(2.2);
  const int notes[3] = {75, 72, 68};
  for (int i = 0; i < 3; ++i) {
    synth.Fm(out, At(i * 0.27, notes[i], 0.24f, 0.6f, -0.2f + 0.2f * i), 1.0f, 1.1f, 0.8f, 0.4f);
  }
  // In Hz, since Sweep takes frequencies. The note starts at 0.81 s, which is 3 * 0.27, in step
  // with the three before it.
  const float last = MidiToHz(67);
  // Falls to 93% of its pitch, from about 392 to 365 Hz, a little over a semitone.
  synth.Sweep(out, {0.81, last, 1.3f, 0.55f, 0.1f}, last * 0.93f, 0.9f);
  synth.Sweep(out, {0.81, last * 2, 1.3f, 0.12f, 0.1f}, last * 2 * 0.93f, 0.5f);
  // The C minor triad an octave down (48, 51, 55), starting together with the first note.
  for (int midi : {60, 63, 67}) synth.Pad(out, At(0, midi - 12, 1.5f, 0.28f), 0.3f, 0.8f, 900.0f);
  AddRoom(out, 0.75f, 0.5f, 0.35f);
  return Finished(out);
}

// The bare Knock in a small room; MakePutFall uses a slightly lower one as its landing.
AudioBuffer MakeStop() {
  Synth synth(5);
  AudioBuffer out = OneShot(0.15);
  Knock(synth, out, 0, 330.0f, 1.0f);
  AddRoom(out, 0.3f, 0.7f, 0.12f);
  return Finished(out);
}

// Two plucks a fourth apart, 83 then 88, moving from left to right.
AudioBuffer MakeCollect() {
  Synth synth(6);
  AudioBuffer out = OneShot(0.4);
  synth.Pluck(out, At(0, 83, 0.08f, 0.6f, -0.2f), 0.6f, 0.25f);
  synth.Pluck(out, At(0.07, 88, 0.3f, 0.7f, 0.2f), 0.6f, 0.35f);
  AddRoom(out, 0.5f, 0.4f, 0.2f);
  return Finished(out);
}

AudioBuffer MakePutFall() {
  Synth synth(7);
  AudioBuffer out = OneShot(0.5);
  synth.Sweep(out, {0, 1500.0f, 0.34f, 0.35f, 0.0f}, 380.0f, 1.0f);
  // Starts 10 ms before the falling tone ends, so no gap opens between the fall and the landing.
  Knock(synth, out, 0.33, 300.0f, 1.0f);
  AddRoom(out, 0.35f, 0.6f, 0.15f);
  return Finished(out);
}

AudioBuffer MakeBoom() {
  Synth synth(8);
  AudioBuffer out = OneShot(1.6);
  // The low-pass closes from 2600 to 110 Hz, so the blast darkens as it fades. The sine below adds
  // the weight, and a thin noise band enters 20 ms later.
  synth.Noise(out, {0, 1.5f, 1.0f, 0.0f, 2600.0f, 110.0f, 0.7f, 0.004f, NoiseFilter::LowPass});
  synth.Sweep(out, {0, 95.0f, 1.1f, 1.0f, 0.0f}, 34.0f, 0.35f);
  synth.Noise(out, {0.02, 1.1f, 0.18f, 0.3f, 3000.0f, 900.0f, 2.0f, 0.01f, NoiseFilter::BandPass});
  AddRoom(out, 0.85f, 0.5f, 0.3f);
  return Finished(out);
}

AudioBuffer MakeBop() {
  Synth synth(9);
  AudioBuffer out = OneShot(0.15);
  synth.Sweep(out, {0, 300.0f, 0.13f, 0.9f, 0.0f}, 680.0f, 0.06f);
  // The same rise an octave higher, adding brightness without a second pitch. This one-shot is
  // finished dry, with no room.
  synth.Sweep(out, {0, 600.0f, 0.1f, 0.2f, 0.0f}, 1360.0f, 0.04f);
  return Finished(out);
}

AudioBuffer MakePopup() {
  Synth synth(10);
  AudioBuffer out = OneShot(0.3);
  synth.Sweep(out, {0, 420.0f, 0.08f, 0.7f, 0.0f}, 1250.0f, 0.05f);
  // Enters while the rising tone is still sounding, so the two are heard as one gesture.
  synth.Pluck(out, At(0.06, 84, 0.2f, 0.45f, 0.1f), 0.5f, 0.25f);
  AddRoom(out, 0.45f, 0.4f, 0.18f);
  return Finished(out);
}

AudioBuffer MakeFinishVideo() {
  Synth synth(11);
  AudioBuffer out = OneShot(0.8);
  // G, C and E, completed by the high C of the bell at 0.2 s.
  const int notes[3] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) synth.Pluck(out, At(i * 0.06, notes[i], 0.6f, 0.5f, -0.3f + 0.3f * i), 0.55f, 0.6f);
  synth.Fm(out, At(0.2, 84, 0.5f, 0.3f, 0.0f), 3.5f, 1.2f, 0.6f, 0.25f);
  AddRoom(out, 0.6f, 0.4f, 0.25f);
  return Finished(out);
}

// The line clear: a quick major run up to a ringing bell, a rush of air and sparkles.
// `variant` 0..4 climbs a pentatonic step each.
AudioBuffer MakeLineClear(int variant) {
  // Indexed by `variant`, which must stay within 0..4.
  constexpr int kSteps[5] = {0, 2, 4, 7, 9};
  Synth synth(100 + variant);
  AudioBuffer out = OneShot(0.6);
  // Variant 2 starts from 76 and runs 76, 80, 83, 88. Everything pitched below is relative to this
  // root, so the whole sound moves up together.
  const int root = 72 + kSteps[variant];
  const int run[4] = {root, root + 4, root + 7, root + 12};
  for (int i = 0; i < 4; ++i) {
    synth.Pluck(out, At(i * 0.035, run[i], 0.25f, 0.55f, -0.45f + 0.3f * i), 0.7f, 0.4f);
  }
  // Follows the last run note, at 0.105 s, by 15 ms and repeats its pitch; the quieter bell after
  // it is a fifth higher.
  synth.Fm(out, At(0.12, root + 12, 0.4f, 0.45f, 0.0f), 3.0f, 1.6f, 0.55f, 0.15f);
  synth.Fm(out, At(0.12, root + 19, 0.3f, 0.18f, 0.3f), 3.0f, 1.2f, 0.45f, 0.12f);
  Whoosh(synth, out, 0.0, 0.35f, 1800.0f, 8000.0f, 0.12f);
  Sparkles(synth, out, 0.08, 0.45, 9, root + 12, 0.16f);
  AddEcho(out, 0.11f, 0.3f, 0.18f);
  AddRoom(out, 0.6f, 0.35f, 0.25f);
  return Finished(out);
}

AudioBuffer MakeReady() {
  Synth synth(12);
  AudioBuffer out = OneShot(0.9);
  Whoosh(synth, out, 0.0, 0.65f, 300.0f, 3500.0f, 0.5f);
  // A C major arpeggio from 0.15 to 0.45 s, played over the rush of air and topped by the bell at
  // 0.55 s.
  const int run[6] = {60, 64, 67, 72, 76, 79};
  for (int i = 0; i < 6; ++i) {
    synth.Pluck(out, At(0.15 + i * 0.06, run[i], 0.3f, 0.45f, -0.5f + 0.2f * i), 0.55f, 0.45f);
  }
  synth.Fm(out, At(0.55, 84, 0.5f, 0.3f, 0.2f), 3.5f, 1.3f, 0.6f, 0.25f);
  AddRoom(out, 0.65f, 0.4f, 0.3f);
  return Finished(out);
}

// A brass call: three pickups and a held major chord, with a low drum and a cymbal.
AudioBuffer MakeOverBest() {
  Synth synth(13);
  AudioBuffer out = OneShot(1.6);
  // Pickups fall at 0, 0.14 and 0.28 s, so the chord at 0.42 s arrives on the next step of the
  // same rhythm.
  for (int i = 0; i < 3; ++i) {
    synth.Brass(out, At(i * 0.14, 67, 0.09f, 0.6f, -0.1f));
    synth.Brass(out, At(i * 0.14, 64, 0.09f, 0.35f, 0.1f));
  }
  const int chord[4] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) {
    // The top note is louder, so it carries the tune over the rest of the chord.
    synth.Brass(out, At(0.42, chord[i], 1.05f, i == 3 ? 0.6f : 0.4f, -0.3f + 0.2f * i));
  }
  synth.Sweep(out, {0.42, 120.0f, 0.7f, 0.7f, 0.0f}, 70.0f, 0.25f);
  synth.Noise(out, {0.42, 1.2f, 0.045f, 0.0f, 8000.0f, 5000.0f, 0.7f, 0.005f, NoiseFilter::HighPass});
  synth.Fm(out, At(0.45, 88, 0.6f, 0.18f, 0.3f), 3.5f, 1.2f, 0.8f, 0.3f);
  Sparkles(synth, out, 0.5, 0.8, 8, 84, 0.1f);
  AddRoom(out, 0.8f, 0.4f, 0.35f);
  return Finished(out);
}

// Praise stingers: `notes` rising chord tones, then (for the grander ones) a full chord.
AudioBuffer MakePraise(int level) {
  Synth synth(20 + level);
  AudioBuffer out = OneShot(2.0);
  const int run[4] = {72, 76, 79, 84};
  // Higher levels start lower in the run: level 0 plays 79 and 84, level 1 adds 76, and level 2
  // plays all four.
  const int first = 2 - std::min(level, 2);
  const double step = level == 2 ? 0.07 : 0.1;
  double t = 0;
  // `t` leaves the loop one step after the last note (0.2, 0.3 or 0.28 s for levels 0 to 2), and
  // the closing bell, chord and drum are placed there.
  for (int i = first; i < 4; ++i, t += step) {
    synth.Pluck(out, At(t, run[i], 0.4f, 0.55f, -0.3f + 0.2f * i), 0.65f, 0.5f);
    synth.Fm(out, At(t, run[i] + 12, 0.3f, 0.12f, 0.3f - 0.2f * i), 3.0f, 1.0f, 0.4f, 0.15f);
  }
  // Length, loudness, sparkles and room all grow with the level; the pad holds for 0.5, 0.8 or 1.1
  // s.
  const float hold = 0.5f + 0.3f * level;
  for (int midi : {60, 64, 67}) synth.Pad(out, At(0, midi, hold, 0.3f + 0.1f * level), 0.05f, 0.7f, 1800.0f);
  if (level >= 1) {
    synth.Fm(out, At(t, 88, 0.4f, 0.25f, 0.0f), 3.5f, 1.3f, 0.7f, 0.25f);
    Sparkles(synth, out, t, 0.5 + 0.3 * level, 6 + 4 * level, 84, 0.1f);
  }
  if (level == 2) {
    for (int midi : {60, 64, 67, 72}) synth.Brass(out, At(t, midi, 0.9f, 0.35f));
    // Begins 0.25 s ahead so the air rushes into the chord. With t at 0.28 the start is 0.03 s; a
    // shorter run would push it below zero.
    Whoosh(synth, out, t - 0.25, 0.6f, 1500.0f, 9000.0f, 0.15f);
    synth.Sweep(out, {t, 110.0f, 0.6f, 0.6f, 0.0f}, 60.0f, 0.22f);
  }
  AddRoom(out, 0.7f + 0.05f * level, 0.4f, 0.3f);
  return Finished(out);
}

struct SoundKind {
  // Serves as both the clip's file name and its "type" in the table, so renaming one also renames
  // the file.
  const char* type;
  std::function<AudioBuffer()> make;
  // Written to the table only; the samples are not scaled by it.
  double volume;
};

// In sound-kind order; the music is quiet under everything, praise stands out.
std::vector<SoundKind> SoundKinds() {
  return {
      {"SoundBG", MakeMusic, 0.45},
      {"SoundScore", MakeScore, 0.35},
      {"SoundClick", MakeClick, 0.6},
      {"SoundLose", MakeLose, 0.7},
      {"SoundStop", MakeStop, 0.65},
      {"SoundCollect", MakeCollect, 0.7},
      {"SoundPutFall", MakePutFall, 0.6},
      {"SoundBoom", MakeBoom, 0.7},
      {"SoundBop", MakeBop, 0.5},
      {"SoundPopup", MakePopup, 0.6},
      {"SoundFinishVideo", MakeFinishVideo, 0.7},
      {"SounCollect1", [] { return MakeLineClear(0); }, 0.8},
      {"SounCollect2", [] { return MakeLineClear(1); }, 0.8},
      {"SounCollect3", [] { return MakeLineClear(2); }, 0.8},
      {"SounReady", MakeReady, 0.7},
      {"SounCollect4", [] { return MakeLineClear(3); }, 0.8},
      {"SounCollect5", [] { return MakeLineClear(4); }, 0.8},
      {"SoundOverBest", MakeOverBest, 0.9},
      {"SoundGood", [] { return MakePraise(0); }, 0.85},
      {"SoundExelent", [] { return MakePraise(1); }, 0.9},
      {"SoundPerfect", [] { return MakePraise(2); }, 1.0},
  };
}

// A folder that already exists counts as success. The error_code overload reports failure without
// throwing.
bool MakeDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: make_sounds [ASSET_DIR]  (default %s)\n", OCTILE_ASSET_DIR);
    return 2;
  }
  const std::string assets = argc == 2 ? argv[1] : OCTILE_ASSET_DIR;
  // Both folders are made before anything is rendered, so a bad path fails at once.
  if (!MakeDirectory(assets + "/sounds") || !MakeDirectory(assets + "/data")) return 2;

  nlohmann::ordered_json table = nlohmann::ordered_json::array();
  for (const SoundKind& kind : SoundKinds()) {
    const AudioBuffer sound = kind.make();
    // Matched by name, so the music entry in SoundKinds must keep this type to get kMusicQuality.
    const bool music = std::string(kind.type) == "SoundBG";
    const std::string clip = std::string("sounds/") + kind.type + ".ogg";
    const std::string path = assets + "/" + clip;
    std::string error;
    // The first failure ends the run. Clips already written stay, but the table, written after the
    // loop, is left untouched.
    if (!tools::WriteVorbis(sound, path, music ? kMusicQuality : kEffectQuality, error)) {
      std::fprintf(stderr, "make_sounds: %s\n", error.c_str());
      return 2;
    }
    std::printf("%-18s %6.2f s\n", kind.type, sound.Seconds());
    table.push_back({{"type", kind.type}, {"clip", clip}, {"vollume", kind.volume}});
  }
  const std::string tablePath = assets + "/data/sounds.json";
  std::ofstream out(tablePath, std::ios::trunc);
  out << "[\n";
  for (size_t i = 0; i < table.size(); ++i) {
    // One entry a line, with a comma after each but the last, as JSON allows no trailing comma.
    out << "  " << table[i].dump() << (i + 1 < table.size() ? ",\n" : "\n");
  }
  out << "]\n";
  // A failed open or write leaves the stream in a failed state, so one check here covers both.
  if (!out) {
    std::fprintf(stderr, "make_sounds: cannot write %s\n", tablePath.c_str());
    return 2;
  }
  return 0;
}
