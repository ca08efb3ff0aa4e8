// An asset folder with generated sounds, an App without video and an audio device on SDL's
// dummy driver, for the audio tests. Log lines are collected.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace test {

inline constexpr float kToneSeconds = 3.0f;
inline constexpr float kMusicSeconds = 4.0f;

// A 16-bit PCM WAVE of interleaved `samples` with `channels` channels at `rate` frames a second.
inline void WriteWav(const std::filesystem::path& path, std::uint32_t rate, std::uint16_t channels,
                     const std::vector<std::int16_t>& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

// A 16-bit stereo 44.1 kHz sine tone, `seconds` long.
inline void WriteToneWav(const std::filesystem::path& path, float seconds) {
  const std::uint32_t rate = 44100, frames = static_cast<std::uint32_t>(seconds * rate);
  std::vector<std::int16_t> samples;
  samples.reserve(std::size_t{frames} * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto s = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    samples.insert(samples.end(), {s, s});
  }
  WriteWav(path, rate, 2, samples);
}

// sounds/tone.wav (kToneSeconds) and sounds/music.wav (kMusicSeconds) in the asset folder.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(assets_ / "sounds");
    WriteToneWav(assets_ / "sounds/tone.wav", kToneSeconds);
    WriteToneWav(assets_ / "sounds/music.wav", kMusicSeconds);
    engine::Log::SetListener([this](std::string_view line) { log_.emplace_back(line); });
    engine::AppConfig config;
    config.dataDir = data_.path();
    app_ = std::make_unique<engine::App>(config);
  }
  void TearDown() override {
    device_.reset();
    app_.reset();
    engine::Log::SetListener({});
  }

  engine::AudioDevice& OpenDevice(bool enabled = true) {
    device_ = std::make_unique<engine::AudioDevice>(assets_.path(), enabled);
    return *device_;
  }
  // The start of the line that says a clip under the assets can't be used.
  std::string Unreadable(const std::string& relPath) const {
    return "Audio clip not readable: " + (assets_ / relPath).string() + ": ";
  }
  int LogCount(std::string_view prefix) const {
    int n = 0;
    for (const std::string& line : log_) n += line.starts_with(prefix) ? 1 : 0;
    return n;
  }

  TempFolder assets_;
  TempFolder data_;
  std::vector<std::string> log_;
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<engine::AudioDevice> device_;
};

}  // namespace test
