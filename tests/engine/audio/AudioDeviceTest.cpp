/*
 * Checks how the audio device opens and how clips and sources behave while it works, is turned
 * off, is absent or has been destroyed. The fixture prepares the sound folder, the App and the log
 * listener, but leaves the device closed, so a test can change the driver or add files before it
 * calls OpenDevice. Clips are then loaded through a static call that takes no device. Trouble
 * shows as a clip that is not loaded, a source that is not playing and a collected log line, which
 * LogCount matches by its start.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "AudioTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace {

using engine::AudioClip;
using Kind = engine::AudioClip::Kind;
using test::kMusicSeconds;
using test::kToneSeconds;

class AudioDeviceTest : public test::AudioTest {};

TEST_F(AudioDeviceTest, OpensOnTheDummyDriver) {
  EXPECT_TRUE(OpenDevice().available());
  EXPECT_EQ(engine::AudioDevice::Current(), device_.get());
  EXPECT_EQ(LogCount("Audio unavailable"), 0);
}

TEST_F(AudioDeviceTest, TurnedOffRunsSilentlyAndSaysSoOnce) {
  EXPECT_FALSE(OpenDevice(false).available());
  engine::Scene scene("S");
  scene.Begin();
  auto* source = scene.CreateObject("sound")->AddComponent<engine::AudioSource>();
  source->SetClip(AudioClip::Load("sounds/tone.wav"));
  // Play counts its calls even when nothing can sound, so three calls give a playCount of 3 with
  // no active voice.
  for (int i = 0; i < 3; ++i) source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 3u);
  EXPECT_EQ(device_->activeVoices(), 0);
  EXPECT_EQ(LogCount("Audio unavailable (turned off): running silently"), 1);
  // The shorter prefix matches whatever the reason, so a count of 1 rules out a second line with
  // different wording.
  EXPECT_EQ(LogCount("Audio unavailable"), 1);
}

TEST_F(AudioDeviceTest, NoUsableDriverRunsSilentlyWithTheReason) {
  // Must come before OpenDevice. The last argument overwrites the "dummy" driver chosen in SetUp,
  // which sets it again for the next test.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(OpenDevice().available());
  ASSERT_EQ(LogCount("Audio unavailable ("), 1);
  EXPECT_EQ(LogCount("Audio unavailable ()"), 0);  // says why
}

TEST_F(AudioDeviceTest, ClipsAreCachedPerPathAndKind) {
  OpenDevice();
  auto sound = AudioClip::Load("sounds/tone.wav");
  EXPECT_EQ(AudioClip::Load("sounds/tone.wav"), sound);
  auto stream = AudioClip::Load("sounds/tone.wav", Kind::Stream);
  // The kind is part of the cache key: the same path loaded as a stream is a separate clip, not
  // the cached sound.
  EXPECT_NE(stream, sound);
  EXPECT_TRUE(stream->streamed());
  EXPECT_FALSE(sound->streamed());
}

struct LengthCase {
  const char* path;
  Kind kind;
  float seconds;
  // Lets gtest print the path for a failing case instead of the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const LengthCase& c) { return os << c.path; }
};

// About 0.1885 seconds.
constexpr float kBopSeconds = 8315.0f / 44100;  // a game sound, Ogg Vorbis

class ClipLengthTest : public test::AudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ClipLengthTest, LengthInSeconds) {
  // The device reads from the temporary asset folder, so the real game sound has to be copied
  // there first. SetUp has already made the "sounds" folder.
  std::filesystem::copy_file(std::filesystem::path(OCTILE_ASSET_DIR) / "sounds/SoundBop.ogg",
                             assets_ / "sounds/bop.ogg");
  OpenDevice();
  auto clip = AudioClip::Load(GetParam().path, GetParam().kind);
  EXPECT_TRUE(clip->loaded());
  // One millisecond is about 44 frames at 44.1 kHz, which leaves room for rounding but not for a
  // wrong rate or channel count.
  EXPECT_NEAR(clip->length(), GetParam().seconds, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClipLengthTest,
                         ::testing::Values(LengthCase{"sounds/tone.wav", Kind::Sound, kToneSeconds},
                                           LengthCase{"sounds/music.wav", Kind::Stream, kMusicSeconds},
                                           LengthCase{"sounds/bop.ogg", Kind::Sound, kBopSeconds},
                                           LengthCase{"sounds/bop.ogg", Kind::Stream, kBopSeconds}),
                         [](const auto& testCase) {
                           // Test names within a suite must be unique. Kind and format together
                           // tell the four cases apart, as in SoundWave and StreamVorbis.
                           const bool ogg = std::string_view(testCase.param.path).ends_with(".ogg");
                           return std::string(testCase.param.kind == Kind::Sound ? "Sound" : "Stream") +
                                  (ogg ? "Vorbis" : "Wave");
                         });

// With the device on and off, a missing file gives a silent clip, logged once, that plays nothing.
class MissingClipTest : public test::AudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MissingClipTest, IsSilentAndLoggedOnce) {
  OpenDevice(GetParam());
  auto clip = AudioClip::Load("sounds/none.ogg", Kind::Stream);
  // The silent clip is cached like a good one, which is why the second load returns the same
  // object and adds no log line.
  EXPECT_EQ(AudioClip::Load("sounds/none.ogg", Kind::Stream), clip);
  EXPECT_FALSE(clip->loaded());
  EXPECT_EQ(clip->length(), 0);
  EXPECT_EQ(LogCount("Missing audio clip: sounds/none.ogg"), 1);

  engine::Scene scene("S");
  scene.Begin();
  auto* source = scene.CreateObject("sound")->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(DeviceOnAndOff, MissingClipTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "DeviceOn" : "DeviceOff"; });

TEST_F(AudioDeviceTest, UnreadableFileIsSilentAndLogged) {
  assets_.Write("sounds/bad.wav", "not a sound");
  OpenDevice();
  EXPECT_FALSE(AudioClip::Load("sounds/bad.wav")->loaded());
  EXPECT_FALSE(AudioClip::Load("sounds/bad.wav", Kind::Stream)->loaded());
  // Two lines, because the sound and the stream are separate clips and each reads the file once.
  // The prefix includes the reason, so the wording is checked as well.
  EXPECT_EQ(LogCount(Unreadable("sounds/bad.wav") + "neither Ogg Vorbis nor WAVE"), 2);
}

// Files that are no sound at all, read without blocking and named in the log line.
TEST_F(AudioDeviceTest, EmptyCutOrSpecialFilesAreSilentAndLogged) {
  assets_.Write("sounds/empty.ogg", "");
  // The file starts like an Ogg page, but the rest of its 64 bytes are zero, so looking at the
  // first four bytes is not enough to refuse it.
  assets_.Write("sounds/cut.ogg", "OggS" + std::string(60, '\0'));
  std::filesystem::create_directory(assets_ / "sounds/folder.ogg");
  ASSERT_EQ(mkfifo((assets_ / "sounds/fifo.ogg").c_str(), 0600), 0);  // no writer: a blocking open hangs
  OpenDevice();
  // Every path is loaded as both kinds, hence the count of 2 for each file below.
  for (const char* path : {"sounds/empty.ogg", "sounds/cut.ogg", "sounds/folder.ogg", "sounds/fifo.ogg"})
    for (Kind kind : {Kind::Sound, Kind::Stream}) {
      auto clip = AudioClip::Load(path, kind);
      EXPECT_FALSE(clip->loaded()) << path;
      EXPECT_EQ(clip->length(), 0) << path;
    }
  EXPECT_EQ(LogCount(Unreadable("sounds/empty.ogg") + "empty"), 2);
  // Only the path is checked here; the reason for a damaged Ogg file is left open.
  EXPECT_EQ(LogCount(Unreadable("sounds/cut.ogg")), 2);
  EXPECT_EQ(LogCount(Unreadable("sounds/folder.ogg") + "not a regular file"), 2);
  EXPECT_EQ(LogCount(Unreadable("sounds/fifo.ogg") + "not a regular file"), 2);
}

// OpenDevice is not called, so there is no device object at all, unlike a device that is turned
// off. The clip still keeps its path.
TEST_F(AudioDeviceTest, WithoutADeviceClipsAreSilent) {
  auto clip = AudioClip::Load("sounds/tone.wav");
  EXPECT_FALSE(clip->loaded());
  EXPECT_EQ(clip->path(), "sounds/tone.wav");
}

TEST_F(AudioDeviceTest, ClipsHeldPastTheDeviceTurnSilent) {
  OpenDevice();
  auto clip = AudioClip::Load("sounds/tone.wav");
  ASSERT_TRUE(clip->loaded());
  // Destroys the device while the test still holds the clip. The handle stays usable, but loaded()
  // changes from true to false, so code that keeps clips can't rely on an earlier answer. TearDown
  // resets the pointer again, which does nothing when it is empty.
  device_.reset();
  EXPECT_EQ(engine::AudioDevice::Current(), nullptr);
  EXPECT_FALSE(clip->loaded());
}

}  // namespace
