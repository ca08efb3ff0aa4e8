/*
 * Checks the sound component by the play counts, volumes and positions of its audio sources. The
 * fixture registers a scene whose builder adds one entry without a clip for every kind of sound;
 * nothing exists until Start loads it, so a test sets the music switch first. The last test plays
 * a real clip through a dummy device, to see that a restart really moves the playback position.
 */
#include "game/audio/MainAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace octile {
namespace {

class MainAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppConfig config;
    config.dataDir = ::testing::TempDir() + "/main_audio";
    app_ = std::make_unique<engine::App>(config);
    // The builder runs when the scene is loaded, not here, so it sees the value musicOn_ has at
    // that time.
    app_->scenes().Register("S", [this](engine::Scene& scene) {
      audio_ = scene.CreateObject("Audio")->AddComponent<MainAudio>();
      // Each kind gets its own volume, 0.5 plus 0.01 times its number, so a volume read back tells
      // which entry it came from: 0.52 belongs to kind 2, 0.54 to kind 4.
      for (int k = 0; k < kTypeAudioCount; ++k)
        audio_->listInputAudio.push_back({static_cast<TypeAudio>(k), nullptr, 0.5f + 0.01f * static_cast<float>(k)});
      audio_->isSoundBgOn = musicOn_;
    });
  }
  void Start() { app_->scenes().Load("S"); }
  std::uint64_t Plays(TypeAudio t) const { return audio_->SourceOf(t)->playCount(); }

  std::unique_ptr<engine::App> app_;
  MainAudio* audio_ = nullptr;
  bool musicOn_ = true;
};

TEST_F(MainAudioTest, MusicLoopsAndStartsAtCreation) {
  Start();
  EXPECT_EQ(MainAudio::Main(), audio_);
  EXPECT_EQ(Plays(TypeAudio::SoundBG), 1u);
  EXPECT_TRUE(audio_->SourceOf(TypeAudio::SoundBG)->loop());
  EXPECT_TRUE(audio_->SourceOf(TypeAudio::SoundScore)->loop());
  EXPECT_FALSE(audio_->SourceOf(TypeAudio::SoundClick)->loop());
}

TEST_F(MainAudioTest, MusicStartsAtOneOfSixOffsets) {
  Start();
  for (int i = 0; i < 40; ++i) {
    audio_->PlaySound(TypeAudio::SoundBG);
    // Comparing floats exactly works because whole seconds this small have exact float values.
    const float t = audio_->SourceOf(TypeAudio::SoundBG)->time();
    EXPECT_TRUE(t == 0 || t == 5 || t == 13 || t == 19 || t == 22 || t == 28) << t;
  }
}

TEST_F(MainAudioTest, MusicSwitchedOffAtCreationNeverStarts) {
  musicOn_ = false;
  Start();
  EXPECT_EQ(Plays(TypeAudio::SoundBG), 0u);
  // Switching the music on gives it back its volume but does not start it, so the play count stays
  // 0.
  audio_->SoundBgOn();
  EXPECT_EQ(Plays(TypeAudio::SoundBG), 0u);
  EXPECT_FLOAT_EQ(audio_->SourceOf(TypeAudio::SoundBG)->volume(), 0.5f);
}

TEST_F(MainAudioTest, LineClearsCycleThroughFiveVariantsAndWrap) {
  Start();
  // Each request names SounCollect1 and the component picks the variant that is due; the sixth
  // request wraps to the first.
  const TypeAudio expected[] = {TypeAudio::SounCollect1, TypeAudio::SounCollect2, TypeAudio::SounCollect3,
                                TypeAudio::SounCollect4, TypeAudio::SounCollect5, TypeAudio::SounCollect1};
  for (TypeAudio want : expected) {
    // Counted anew each turn, because the first variant plays twice in the loop and its total is
    // then 2.
    const std::uint64_t before = Plays(want);
    audio_->PlaySound(TypeAudio::SounCollect1);
    EXPECT_EQ(Plays(want), before + 1) << TypeAudioName(want);
    // The list of recent sounds holds the variant that was played, not the one asked for.
    EXPECT_EQ(audio_->RecentSounds().back().first, want);
  }
}

TEST_F(MainAudioTest, EffectsOffNeitherPlaysNorAdvancesTheCycle) {
  Start();
  audio_->PlaySound(TypeAudio::SounCollect1);  // variant 1
  audio_->SoundOff();
  // This request is dropped before the cycle moves: variant 1 has played, 2 is due, and 2 is still
  // due when the effects come back on.
  audio_->PlaySound(TypeAudio::SounCollect1);
  audio_->PlaySound(TypeAudio::SoundClick);
  EXPECT_EQ(Plays(TypeAudio::SounCollect2), 0u);
  EXPECT_EQ(Plays(TypeAudio::SoundClick), 0u);
  EXPECT_FLOAT_EQ(audio_->SourceOf(TypeAudio::SoundClick)->volume(), 0);
  EXPECT_FLOAT_EQ(audio_->SourceOf(TypeAudio::SoundBG)->volume(), 0.5f) << "the music keeps its volume";
  audio_->SoundOn();
  EXPECT_FLOAT_EQ(audio_->SourceOf(TypeAudio::SoundClick)->volume(), 0.52f);
  audio_->PlaySound(TypeAudio::SounCollect1);
  EXPECT_EQ(Plays(TypeAudio::SounCollect2), 1u) << "the variant that was due";
}

TEST_F(MainAudioTest, MusicSwitchMutesOnlyTheMusicAndStopWorksWhateverTheSwitches) {
  Start();
  audio_->SoundBgOff();
  EXPECT_FLOAT_EQ(audio_->SourceOf(TypeAudio::SoundBG)->volume(), 0);
  // Another kind keeps its full volume, 0.5 + 4 * 0.01, as the music switch touches the music
  // source alone.
  EXPECT_FLOAT_EQ(audio_->SourceOf(TypeAudio::SoundStop)->volume(), 0.54f);
  const std::uint64_t before = Plays(TypeAudio::SoundBG);
  audio_->PlaySound(TypeAudio::SoundBG);
  EXPECT_EQ(Plays(TypeAudio::SoundBG), before) << "no new music while switched off";
  audio_->SoundOff();
  audio_->StopSound(TypeAudio::SoundScore);
  EXPECT_FALSE(audio_->SourceOf(TypeAudio::SoundScore)->isPlaying());
}

// The shipped music on SDL's dummy driver, where the playback position can be read back.
TEST(MainAudioOnADevice, MusicPlayedAgainStartsAtOneOfTheOffsetsToo) {
  // SDL picks its driver when audio is opened, so this must come before the device is created.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::AppConfig config;
  config.dataDir = ::testing::TempDir() + "/main_audio_device";
  // A fixed seed makes the drawn offsets the same in every run.
  config.seed = 5;
  auto app = std::make_unique<engine::App>(config);
  auto device = std::make_unique<engine::AudioDevice>(OCTILE_ASSET_DIR, true);
  MainAudio* audio = nullptr;
  app->scenes().Register("S", [&](engine::Scene& scene) {
    audio = scene.CreateObject("Audio")->AddComponent<MainAudio>();
    audio->listInputAudio.push_back(
        {TypeAudio::SoundBG, device->LoadClip("sounds/SoundBG.ogg", engine::AudioClip::Kind::Stream), 0.5f});
  });
  app->scenes().Load("S");
  engine::AudioSource* music = audio->SourceOf(TypeAudio::SoundBG);
  int awayFromZero = 0;
  auto expectOnAnOffset = [&] {
    ASSERT_TRUE(music->isPlaying());
    const float t = music->time();
    bool onAnOffset = false;
    // The position may move on between the start and the reading, hence the 0.1 s of tolerance.
    // The offsets are at least 3 s apart, so it cannot mix them up.
    for (float start : {0.0f, 5.0f, 13.0f, 19.0f, 22.0f, 28.0f}) onAnOffset = onAnOffset || std::fabs(t - start) < 0.1f;
    EXPECT_TRUE(onAnOffset) << t;
    // Counts the starts at an offset other than 0, for the check at the end.
    if (t > 1) ++awayFromZero;
  };
  expectOnAnOffset();  // the start at creation
  // Each new start, while the music is playing, lands on one of the six offsets too.
  for (int i = 0; i < 12; ++i) {
    audio->PlaySound(TypeAudio::SoundBG);
    expectOnAnOffset();
  }
  // Since 0 is itself an offset, a restart that ignored its offset would pass each single check.
  // The start at creation can add only one to the count, so more than one proves that a restart
  // moved too.
  EXPECT_GT(awayFromZero, 1) << "a new start went back to 0 instead of its offset";
  // The app goes first because its source plays a clip loaded by the device. Left to scope, the
  // device would be destroyed first, being declared later.
  app.reset();
  device.reset();
}

}  // namespace
}  // namespace octile
