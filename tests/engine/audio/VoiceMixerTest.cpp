/*
 * Checks the mixer by calling Mix directly and comparing exact sample values, with no device or
 * clock involved. Test sounds are short lists of left values; Frames mirrors them into the right
 * channel, Span hands them to the mixer and MixLeft runs the mix and gives the left values back.
 * Each mix moves the voices on, so the order and size of the MixLeft calls is part of what a test
 * says. The second half feeds voices from a WAVE file through a ClipReader instead of from memory.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AudioTest.h"
#include "engine/audio/ClipReader.h"
#include "support/TempFolder.h"

namespace {

using engine::VoiceMixer;

// Stereo frames with the left channel `left[i]` and the right its negation, so a swap shows.
std::vector<std::int16_t> Frames(const std::vector<int>& left) {
  std::vector<std::int16_t> out;
  for (int v : left) {
    out.push_back(static_cast<std::int16_t>(v));
    out.push_back(static_cast<std::int16_t>(-v));
  }
  return out;
}

// Points into the vector without owning it, so the vector has to stay alive and unchanged for as
// long as a voice may play it. The length is in frames, half the number of samples.
VoiceMixer::Samples Span(const std::vector<std::int16_t>& frames) {
  return {frames.data(), static_cast<std::int64_t>(frames.size() / 2)};
}

// `frames` mixed frames; the left channels, after checking every right one mirrors its left
// (saturation aside: -32768 has no mirror).
std::vector<int> MixLeft(VoiceMixer& mixer, int frames) {
  // Filled with a value that is not silence, so frames the mixer fails to write show up in the
  // result.
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 1234);
  mixer.Mix(out.data(), frames);
  std::vector<int> left;
  for (int i = 0; i < frames; ++i) {
    left.push_back(out[std::size_t(2 * i)]);
    const int right = out[std::size_t(2 * i + 1)];
    // A sum of 40000 is cut to 32767 on the left and its mirror to -32768 on the right, which are
    // not negatives of each other.
    if (left.back() != -32768 && right != -32768) {
      EXPECT_EQ(right, -left.back()) << "frame " << i;
    }
  }
  return left;
}

// One voice of a case. The defaults are a single play from the start at full volume, so a case
// names just what differs.
struct Voice {
  std::vector<int> left;
  std::int64_t from = 0;
  bool loop = false;
  float volume = 1;
};

struct MixCase {
  std::string name;
  std::vector<Voice> voices;
  // Has to equal the size of `expected`, as the whole mix is compared.
  int frames;
  std::vector<int> expected;  // left channel
};

class VoiceMixerCaseTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(VoiceMixerCaseTest, MixesTheVoices) {
  const MixCase& c = GetParam();
  VoiceMixer mixer(4);
  // Owns the data that the mixer reads through the spans, so it must last until the mix is done.
  std::vector<std::vector<std::int16_t>> samples;
  for (const Voice& v : c.voices) samples.push_back(Frames(v.left));
  for (std::size_t i = 0; i < c.voices.size(); ++i)
    ASSERT_TRUE(
        mixer.PlaySound(static_cast<int>(i), Span(samples[i]), c.voices[i].from, c.voices[i].loop, c.voices[i].volume));
  EXPECT_EQ(MixLeft(mixer, c.frames), c.expected);
}

// Saturation has to come after all voices are added. In SumsSaturateLow the total is -40000, cut
// to -32768; cutting after each voice would give -32768 + 20000 = -12768. In VolumeIsClamped 7
// acts as 1 and -1 as 0, which leaves 1000 + 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceMixerCaseTest,
    ::testing::Values(MixCase{"FullVolumeIsTheSamples", {{{100, -200, 300}}}, 5, {100, -200, 300, 0, 0}},
                      MixCase{"HalfVolume", {{{1000, -2000, 30000}, 0, false, 0.5f}}, 3, {500, -1000, 15000}},
                      MixCase{"VolumeIsClamped", {{{1000}, 0, false, 7.0f}, {{1000}, 0, false, -1.0f}}, 1, {1000}},
                      MixCase{"VoicesAdd", {{{100, 200}}, {{10, 20, 30}}}, 3, {110, 220, 30}},
                      MixCase{"SumsSaturateHigh", {{{30000, 20000}}, {{30000, 20000}}}, 2, {32767, 32767}},
                      MixCase{"SumsSaturateLow", {{{-30000}}, {{-30000}}, {{20000}}}, 1, {-32768}},
                      MixCase{"ALoopWraps", {{{1, 2, 3}, 0, true}}, 7, {1, 2, 3, 1, 2, 3, 1}},
                      MixCase{"AStartOffset", {{{1, 2, 3, 4}, 2}}, 4, {3, 4, 0, 0}},
                      MixCase{
                          "ALoopFromAnOffsetRepeatsWhatFollowsIt", {{{1, 2, 3, 4}, 1, true}}, 7, {2, 3, 4, 2, 3, 4, 2}},
                      // Longer than a block of the mixer, and not a multiple of it.
                      MixCase{"AcrossBlocks",
                              {{std::vector<int>(700, 7)}},
                              701,
                              [] {
                                std::vector<int> v(701, 7);
                                v.back() = 0;
                                return v;
                              }()}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(VoiceMixerTest, ASoundThatEndsStopsAndFreesItsVoice) {
  VoiceMixer mixer(2);
  const auto samples = Frames({5, 5, 5});
  ASSERT_TRUE(mixer.PlaySound(0, Span(samples), 0, false, 1));
  EXPECT_EQ(mixer.active(), 1);
  MixLeft(mixer, 2);
  EXPECT_TRUE(mixer.playing(0));
  EXPECT_EQ(mixer.position(0), 2);
  // Asks for two frames where one is left: the voice gives its last frame, then silence, and ends
  // within this mix.
  MixLeft(mixer, 2);
  EXPECT_FALSE(mixer.playing(0));
  EXPECT_EQ(mixer.active(), 0);
  EXPECT_EQ(mixer.FreeVoice(), 0);
}

TEST(VoiceMixerTest, APausedVoiceIsSilentKeepsItsPlaceAndGoesOnWhenResumed) {
  VoiceMixer mixer(1);
  const auto samples = Frames({1, 2, 3, 4});
  ASSERT_TRUE(mixer.PlaySound(0, Span(samples), 0, false, 1));
  EXPECT_EQ(MixLeft(mixer, 1), std::vector<int>{1});
  mixer.SetPaused(0, true);
  EXPECT_EQ(MixLeft(mixer, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(mixer.playing(0));
  EXPECT_EQ(mixer.active(), 1);  // paused still counts
  // The three silent frames did not move the position, so the resumed mix goes on with the second
  // sample.
  EXPECT_EQ(mixer.position(0), 1);
  mixer.SetPaused(0, false);
  EXPECT_EQ(MixLeft(mixer, 4), (std::vector<int>{2, 3, 4, 0}));
}

TEST(VoiceMixerTest, WhenEveryVoiceIsBusyTheOldestIsTakenAndAStopFreesOne) {
  VoiceMixer mixer(3);
  const auto samples = Frames(std::vector<int>(100, 1));
  for (int i = 0; i < 3; ++i) {
    const int voice = mixer.FreeVoice();
    EXPECT_EQ(voice, i);
    ASSERT_TRUE(mixer.PlaySound(voice, Span(samples), 0, true, 1));
  }
  // With all voices busy the answer is the one started longest ago. FreeVoice only names it; the
  // sound there goes on until PlaySound replaces it.
  EXPECT_EQ(mixer.FreeVoice(), 0);
  ASSERT_TRUE(mixer.PlaySound(0, Span(samples), 0, true, 1));  // restarted: now the newest
  EXPECT_EQ(mixer.FreeVoice(), 1);
  mixer.Stop(2);
  // An idle voice is preferred to a busy one, although voice 1 is now the oldest.
  EXPECT_EQ(mixer.FreeVoice(), 2);
  EXPECT_EQ(mixer.active(), 2);
}

TEST(VoiceMixerTest, StartingAtOrPastTheEndChangesNothing) {
  VoiceMixer mixer(1);
  const auto playing = Frames({9, 9, 9, 9});
  const auto other = Frames({1, 2});
  ASSERT_TRUE(mixer.PlaySound(0, Span(playing), 0, true, 0.5f));
  // A start at frame 2 of a two-frame sound has nothing left to play. It is refused like a
  // negative start or an empty sound, before the running voice is touched.
  EXPECT_FALSE(mixer.PlaySound(0, Span(other), 2, false, 1));
  EXPECT_FALSE(mixer.PlaySound(0, Span(other), -1, false, 1));
  EXPECT_FALSE(mixer.PlaySound(0, {}, 0, false, 1));
  EXPECT_FLOAT_EQ(mixer.volume(0), 0.5f);
  // The old sound goes on at half volume: 9 * 0.5 is 4.5, which comes out as 4, and as -4 on the
  // right.
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{4, 4}));
}

TEST(VoiceMixerTest, VolumeChangesApplyFromTheNextMix) {
  VoiceMixer mixer(1);
  const auto samples = Frames({800, 800, 800});
  ASSERT_TRUE(mixer.PlaySound(0, Span(samples), 0, false, 1));
  MixLeft(mixer, 1);
  mixer.SetVolume(0, 0.25f);
  EXPECT_FLOAT_EQ(mixer.volume(0), 0.25f);
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{200, 200}));
}

}  // namespace

namespace {

// The music voice reads a ramp 0, 1, ... 999 from a WAVE file.
class MusicVoiceTest : public ::testing::Test {
 protected:
  // As each sample equals its frame number, the mixed values tell directly which frames were read.
  static constexpr int kFrames = 1000;
  void SetUp() override {
    std::vector<int> ramp(kFrames);
    for (int i = 0; i < kFrames; ++i) ramp[std::size_t(i)] = i;
    // Written at the rate the reader is opened with, so nothing is resampled and the values come
    // back exact.
    test::WriteWav(folder_ / "ramp.wav", 44100, 2, Frames(ramp));
    std::string error;
    reader_ = engine::ClipReader::Open(folder_ / "ramp.wav", 44100, error);
    ASSERT_TRUE(reader_) << error;
  }
  // The values from `from` up to but not including `to`.
  static std::vector<int> Ramp(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
  }

  // Members are destroyed in reverse order: the mixer goes before the reader it may still be
  // reading, and the reader before the folder with its file.
  test::TempFolder folder_;
  std::unique_ptr<engine::ClipReader> reader_;
  VoiceMixer mixer_{2};
};

TEST_F(MusicVoiceTest, StartsAtItsOffsetAndLoopsToTheStartWithoutAGap) {
  mixer_.PlayMusic(*reader_, 990, true, 1);
  EXPECT_EQ(mixer_.position(mixer_.musicVoice()), 990);
  // Ten frames remain from 990, and the loop adds frames 0 to 9. Music goes back to the start of
  // the file and not to its offset, which leaves the position at 10.
  std::vector<int> expected = Ramp(990, kFrames);
  const std::vector<int> head = Ramp(0, 10);
  expected.insert(expected.end(), head.begin(), head.end());
  EXPECT_EQ(MixLeft(mixer_, 20), expected);
  EXPECT_TRUE(mixer_.playing(mixer_.musicVoice()));
  EXPECT_EQ(mixer_.position(mixer_.musicVoice()), 10);
}

TEST_F(MusicVoiceTest, WithoutALoopItEndsAtTheEnd) {
  mixer_.PlayMusic(*reader_, 997, false, 1);
  EXPECT_EQ(MixLeft(mixer_, 5), (std::vector<int>{997, 998, 999, 0, 0}));
  EXPECT_FALSE(mixer_.playing(mixer_.musicVoice()));
  EXPECT_EQ(mixer_.active(), 0);
}

TEST_F(MusicVoiceTest, StartingPastTheEndLoopsToTheStartOrEnds) {
  // Frame 1050 of 1000 is accepted here, unlike in PlaySound: a loop carries on at 0, and without
  // one the voice ends in silence.
  mixer_.PlayMusic(*reader_, kFrames + 50, true, 1);
  EXPECT_EQ(MixLeft(mixer_, 3), (std::vector<int>{0, 1, 2}));
  mixer_.PlayMusic(*reader_, kFrames + 50, false, 1);
  EXPECT_EQ(MixLeft(mixer_, 2), (std::vector<int>{0, 0}));
  EXPECT_FALSE(mixer_.playing(mixer_.musicVoice()));
}

// A long sound read as it plays behaves as a decoded one: a loop goes back to where it started.
// One reader feeds one voice: a second voice starting on it ends the first.
TEST_F(MusicVoiceTest, ASoundVoiceReadsALongSoundAndLoopsToItsOffset) {
  mixer_.PlayStream(1, *reader_, 995, true, 1);
  // Five frames reach the end, and the loop returns to 995, where PlayMusic would return to 0.
  EXPECT_EQ(MixLeft(mixer_, 8), (std::vector<int>{995, 996, 997, 998, 999, 995, 996, 997}));
  EXPECT_TRUE(mixer_.reading(*reader_));
  // The reader has one read position, so two voices can't share it. Starting voice 0 on it ends
  // voice 1.
  mixer_.PlayStream(0, *reader_, 0, false, 1);
  EXPECT_FALSE(mixer_.playing(1));
  EXPECT_EQ(MixLeft(mixer_, 2), (std::vector<int>{0, 1}));
  mixer_.Stop(0);
  EXPECT_FALSE(mixer_.reading(*reader_));
}

TEST_F(MusicVoiceTest, PlaysOverTheSoundsAtItsVolumeAndARestartSeeksAgain) {
  const auto sound = Frames({100, 100, 100, 100});
  ASSERT_TRUE(mixer_.PlaySound(0, Span(sound), 0, true, 0.5f));
  mixer_.PlayMusic(*reader_, 500, true, 0.25f);
  // The sound gives 100 * 0.5 = 50 and the music 500 * 0.25 = 125. Frame 501 adds only a quarter
  // more, which is lost in whole samples.
  EXPECT_EQ(MixLeft(mixer_, 2), (std::vector<int>{175, 175}));
  mixer_.PlayMusic(*reader_, 10, true, 1);
  // The restart seeks to frame 10 and takes the new volume, so the sums are 50 + 10 and 50 + 11.
  EXPECT_EQ(MixLeft(mixer_, 2), (std::vector<int>{60, 61}));
  EXPECT_EQ(mixer_.active(), 2);
  mixer_.Stop(mixer_.musicVoice());
  // Five frames have been mixed by now from a sound of four, so it has to loop to be still heard
  // alone.
  EXPECT_EQ(MixLeft(mixer_, 1), std::vector<int>{50});
}

}  // namespace
