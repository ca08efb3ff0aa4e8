/*
 * Checks what a source does from Play to Stop, and what it leaves alone in others. The fixture
 * opens a device that must be available and begins a scene; MakeSource then puts sources with a
 * clip into it. Behaviour common to decoded sounds and streamed music runs once for each kind,
 * while sharing of channels, the single music voice, waking, cloning and destruction have tests of
 * their own. Results are read from both sides: the source's own state, and the device's voice
 * count and output volume.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AudioTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
// How gtest shows a Kind parameter; it finds this by the enum's namespace. Static: this file's own.
static void PrintTo(AudioClip::Kind kind, std::ostream* os) {
  *os << (kind == AudioClip::Kind::Sound ? "Sound" : "Stream");
}
}  // namespace engine

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Kind = engine::AudioClip::Kind;

// Generous: positions of sounds are counted on the wall clock while the test runs.
constexpr float kSlack = 0.1f;

// Adds a running scene to the app and device of the base fixture. The scene must go first at the
// end, so TearDown resets it before calling the base.
class AudioSourceTest : public test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a silent
    // device. TearDown still runs, and resetting an empty scene_ does nothing.
    ASSERT_TRUE(OpenDevice().available());
    scene_ = std::make_unique<engine::Scene>("S");
    scene_->Begin();
  }
  void TearDown() override {
    scene_.reset();  // while the app and the device still exist
    AudioTest::TearDown();
  }
  // Gives a source that is ready but not playing. The scene has already begun, so the component
  // wakes before it has a clip, and setting the clip afterwards starts nothing. The play count is
  // therefore still 0, and tests can count from there.
  AudioSource* MakeSource(Kind kind, const char* name = "sound") {
    auto* source = scene_->CreateObject(name)->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load(kind == Kind::Stream ? "sounds/music.wav" : "sounds/tone.wav", kind));
    return source;
  }

  std::unique_ptr<engine::Scene> scene_;
};

// The same behaviour for short sounds (a mixer channel) and streamed music.
class AudioSourceKindTest : public AudioSourceTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(AudioSourceKindTest, PlaysUntilStopped) {
  AudioSource* source = MakeSource(GetParam());
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Asks the device as well as the source, so a source that merely believes it is playing would be
  // caught.
  EXPECT_EQ(device_->activeVoices(), 1);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device_->activeVoices(), 0);
  EXPECT_EQ(source->playCount(), 1u);
}

TEST_P(AudioSourceKindTest, TimeSetBeforePlayIsWhereItStarts) {
  AudioSource* source = MakeSource(GetParam());
  source->SetTime(2.0f);  // whole seconds: WAV music seeks no finer
  EXPECT_FLOAT_EQ(source->time(), 2.0f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 2.0f, kSlack);
  source->Stop();
  // Stop also rewinds. The comparison can be exact because nothing is running that would move the
  // position.
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_P(AudioSourceKindTest, PlayingAgainRestartsFromTheBeginning) {
  AudioSource* source = MakeSource(GetParam());
  source->SetTime(2.0f);
  source->Play();
  // The start time of 2 seconds served the first Play only; the second one begins at 0.
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0f, kSlack);
  EXPECT_EQ(device_->activeVoices(), 1);  // restarted in place, not a second voice
  EXPECT_EQ(source->playCount(), 2u);
}

TEST_P(AudioSourceKindTest, SettingTimeWhilePlayingJumps) {
  AudioSource* source = MakeSource(GetParam());
  source->Play();
  source->SetTime(1.0f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, kSlack);
  EXPECT_EQ(source->playCount(), 1u);  // a jump is not a new play
}

TEST_P(AudioSourceKindTest, VolumeAppliesAtOnceAlsoWhilePlaying) {
  AudioSource* source = MakeSource(GetParam());
  source->SetVolume(0.25f);
  source->Play();
  // Reads the volume in force at the device, not the value stored in the source.
  EXPECT_NEAR(device_->OutputVolume(*source), 0.25f, 0.01f);
  source->SetVolume(0.5f);
  EXPECT_NEAR(device_->OutputVolume(*source), 0.5f, 0.01f);
  source->SetVolume(3.0f);
  // Volumes are clamped to 0 to 1: 3 becomes 1 here, and -1 becomes 0 below.
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_NEAR(device_->OutputVolume(*source), 1.0f, 0.01f);
  source->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_TRUE(source->isPlaying());  // muted, still running
}

TEST_P(AudioSourceKindTest, PauseKeepsTheSoundForTheResume) {
  AudioSource* source = MakeSource(GetParam());
  // A looping clip can't run out during the test, so only Stop can end it.
  source->SetLoop(true);
  source->Play();
  source->OnApplicationPause(true);
  // A paused source still counts as playing; otherwise the resume would have nothing to go on
  // with.
  EXPECT_TRUE(source->isPlaying());
  source->OnApplicationPause(false);
  EXPECT_TRUE(source->isPlaying());
  source->OnApplicationPause(true);
  // Stop has to work on a paused sound too, with no resume in between.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceKindTest, ANewClipStopsTheOldOne) {
  AudioSource* source = MakeSource(GetParam());
  source->Play();
  // Differs from the current clip under both parameters: from tone.wav by its path, and from the
  // streamed music.wav by its kind.
  source->SetClip(AudioClip::Load("sounds/music.wav", Kind::Sound));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device_->activeVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(SoundAndStream, AudioSourceKindTest, ::testing::Values(Kind::Sound, Kind::Stream),
                         [](const auto& testCase) { return testCase.param == Kind::Sound ? "Sound" : "Stream"; });

TEST_F(AudioSourceTest, SourcesSharingAClipStopOnlyThemselves) {
  // Both sources load the same path and kind, so the cache hands them one clip. Stopping must
  // therefore go by source and not by clip.
  AudioSource* a = MakeSource(Kind::Sound, "a");
  AudioSource* b = MakeSource(Kind::Sound, "b");
  a->Play();
  b->Play();
  EXPECT_EQ(device_->activeVoices(), 2);
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
}

TEST_F(AudioSourceTest, AStopAfterItsChannelWasReusedLeavesTheNewSoundAlone) {
  AudioSource* a = MakeSource(Kind::Sound, "a");
  AudioSource* b = MakeSource(Kind::Sound, "b");
  a->Play();
  a->Stop();
  b->Play();  // takes the channel a had
  // The source a no longer owns the channel, so neither its late Stop nor its volume change may
  // reach the sound b now plays there. Full volume on b shows that 0.1 did not get through.
  a->Stop();
  a->SetVolume(0.1f);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_NEAR(device_->OutputVolume(*b), 1.0f, 0.01f);
}

TEST_F(AudioSourceTest, MusicPlaysForOneSourceAtATime) {
  AudioSource* a = MakeSource(Kind::Stream, "a");
  AudioSource* b = MakeSource(Kind::Stream, "b");
  a->Play();
  b->Play();
  // There is one music voice, so starting b ends a. From then on calls on a must not touch the
  // stream of b.
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  a->Stop();
  a->SetVolume(0);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_NEAR(device_->OutputVolume(*b), 1.0f, 0.01f);
}

TEST_F(AudioSourceTest, WhenEveryChannelIsBusyTheOldestSoundGivesWay) {
  std::vector<AudioSource*> sources;
  // The bound is inclusive, which makes one source more than there are channels. The last Play
  // then has to take the channel of the first, and the second oldest keeps its own.
  for (int i = 0; i <= engine::AudioDevice::kChannels; ++i) sources.push_back(MakeSource(Kind::Sound));
  for (AudioSource* s : sources) s->Play();
  EXPECT_EQ(device_->activeVoices(), engine::AudioDevice::kChannels);
  EXPECT_FALSE(sources.front()->isPlaying());
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_TRUE(sources.back()->isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndEachTimeItIsEnabled) {
  // A scene of its own, because the fixture's has already begun and waking could not be held back
  // until the clips are set.
  engine::Scene scene("Built");
  engine::GameObject* obj = nullptr;
  auto* music = scene.CreateObject("music")->AddComponent<AudioSource>();
  music->SetClip(AudioClip::Load("sounds/music.wav", Kind::Stream));
  auto* quiet = scene.CreateObject("quiet")->AddComponent<AudioSource>();
  quiet->SetClip(AudioClip::Load("sounds/tone.wav"));
  // Playing on awake is the default, as the music source shows, so silence has to be asked for.
  quiet->SetPlayOnAwake(false);
  EXPECT_FALSE(music->isPlaying());  // the scene is still being built
  scene.Begin();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_EQ(quiet->playCount(), 0u);

  obj = &music->gameObject();
  // Deactivating the object stops the sound, and activating it starts a new play. With the one
  // from Begin that makes a count of 2.
  obj->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  obj->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->playCount(), 2u);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlaysButPlaysAreCounted) {
  auto* source = scene_->CreateObject("bare")->AddComponent<AudioSource>();  // awake at once
  EXPECT_EQ(source->playCount(), 0u);                                        // nothing to play on awake
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 1u);
}

TEST_F(AudioSourceTest, ACloneCopiesTheSettingsNotThePlayback) {
  AudioSource* source = MakeSource(Kind::Sound);
  // The clone wakes at once in the running scene and already has a clip. With play on awake left
  // on it would start by itself, and the checks for no playback would fail.
  source->SetPlayOnAwake(false);
  source->SetVolume(0.3f);
  source->SetLoop(true);
  source->Play();
  engine::GameObject* copy = scene_->Instantiate(source->gameObject());
  auto* clone = copy->GetComponent<AudioSource>();
  EXPECT_EQ(clone->clip(), source->clip());
  EXPECT_FLOAT_EQ(clone->volume(), 0.3f);
  EXPECT_TRUE(clone->loop());
  EXPECT_FALSE(clone->isPlaying());
  EXPECT_EQ(clone->playCount(), 0u);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedSourceFallsSilent) {
  AudioSource* source = MakeSource(Kind::Sound);
  source->SetLoop(true);
  source->Play();
  scene_->Destroy(&source->gameObject());
  // No frame is stepped here, so the flush is called by hand. The source pointer must not be used
  // afterwards, which is why the device is asked.
  scene_->FlushDestroyed();
  EXPECT_EQ(device_->activeVoices(), 0);
}

TEST_F(AudioSourceTest, StartingPastTheEndPlaysNothing) {
  AudioSource* source = MakeSource(Kind::Sound);
  // One second past the end, so 4 seconds into a tone of 3. Play finds nothing to sound but still
  // counts.
  source->SetTime(test::kToneSeconds + 1);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 1u);
  source->Play();
  source->SetTime(test::kToneSeconds + 1);  // jumping past the end ends the sound
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device_->activeVoices(), 0);
}

TEST_F(AudioSourceTest, PlayRecordsTheFrame) {
  AudioSource* source = MakeSource(Kind::Sound);
  app_->Step(1.0f / 60);
  app_->Step(1.0f / 60);
  source->Play();
  // The frame number comes from the app, which has made two steps. The scene is not stepped at
  // all.
  EXPECT_EQ(source->lastPlayFrame(), 2u);
}

}  // namespace
