/*
 * Opens sound files with ClipReader and checks the interleaved 16-bit stereo samples it gives at
 * the requested rate. Good files are compared by length, level and position after a seek. Damaged
 * ones are built as byte strings, by cutting or patching valid files, then written to a temporary
 * folder and opened. A file that can't be used must give a null reader and a reason, while a
 * Vorbis file cut among its samples still plays up to the cut. Lengths are in frames, so a sample
 * index is twice the frame index.
 */
#include "engine/audio/ClipReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "AudioTest.h"
#include "support/TempFolder.h"

namespace {

using engine::ClipReader;

const std::filesystem::path kSounds = std::filesystem::path(OCTILE_ASSET_DIR) / "sounds";
// Built from kSounds, which therefore has to stay above it: variables in one file are initialised
// from top to bottom.
const std::filesystem::path kBop = kSounds / "SoundBop.ogg";
constexpr std::int64_t kBopFrames = 8315;                       // at the file's 44.1 kHz
const std::filesystem::path kLose = kSounds / "SoundLose.ogg";  // many pages long
constexpr std::int64_t kLoseFrames = 153662;

std::unique_ptr<ClipReader> OpenOrFail(const std::filesystem::path& file, int rate) {
  std::string error;
  auto reader = ClipReader::Open(file, rate, error);
  // This check does not end the test, so a null reader can be returned; callers assert on it
  // before use.
  EXPECT_TRUE(reader) << file << ": " << error;
  return reader;
}

class ClipReaderRateTest : public ::testing::TestWithParam<int> {};

TEST_P(ClipReaderRateTest, AGameSoundDecodesToItsLengthAtTheDeviceRate) {
  const int rate = GetParam();
  auto reader = OpenOrFail(kBop, rate);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->rate(), rate);
  // Integer division drops the fraction: 8315 * 48000 / 44100 gives 9050, and at 22050 the result
  // is 4157.
  EXPECT_EQ(reader->frames(), kBopFrames * rate / 44100);
  const std::vector<std::int16_t> samples = reader->ReadAll();
  const auto frames = static_cast<std::int64_t>(samples.size() / 2);
  // At the file's own rate the count must be exact. At other rates the resampler may give a few
  // frames more or less than frames() announces.
  if (rate == 44100) EXPECT_EQ(frames, kBopFrames);
  else EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(reader->frames()), 64);
  int peak = 0;
  // As an int, the lowest sample -32768 has an absolute value that fits.
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  EXPECT_GT(peak, 1000) << "not silence";
  EXPECT_EQ(reader->Read(std::vector<std::int16_t>(8).data(), 4), 0) << "nothing past the end";
}

INSTANTIATE_TEST_SUITE_P(Rates, ClipReaderRateTest, ::testing::Values(44100, 48000, 22050));

TEST(ClipReaderTest, ASeekLandsOnTheFrame) {
  test::TempFolder folder;
  std::vector<std::int16_t> ramp;
  // Frame i holds (i, -i), so each frame differs from its neighbours and a seek that is off by
  // one, or swaps the channels, shows up.
  for (int i = 0; i < 3000; ++i) ramp.insert(ramp.end(), {static_cast<std::int16_t>(i), static_cast<std::int16_t>(-i)});
  test::WriteWav(folder / "ramp.wav", 44100, 2, ramp);
  for (const std::filesystem::path& file : {kBop, folder / "ramp.wav"}) {
    auto reader = OpenOrFail(file, 44100);
    ASSERT_TRUE(reader);
    const std::vector<std::int16_t> all = reader->ReadAll();
    // ReadAll has left the reader at the end, so each of these seeks goes backwards, the last one
    // to the very start.
    for (std::int64_t at : {2345, 17, 0}) {
      reader->Seek(at);
      std::vector<std::int16_t> part(400);
      ASSERT_EQ(reader->Read(part.data(), 200), 200) << file;
      // Frame 17 starts at sample 34; the 200 frames read fill the 400 samples of part.
      EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin() + at * 2)) << file << " at " << at;
    }
  }
}

TEST(ClipReaderTest, AMonoFileAtAnotherRateIsConvertedToStereoAtTheDeviceRate) {
  test::TempFolder folder;
  std::vector<std::int16_t> mono(22050, 6000);  // one second of a level
  test::WriteWav(folder / "mono.wav", 22050, 1, mono);
  auto reader = OpenOrFail(folder / "mono.wav", 44100);
  ASSERT_TRUE(reader);
  // One second at either rate: 22050 mono frames become 44100 stereo ones.
  EXPECT_EQ(reader->frames(), 44100);
  const std::vector<std::int16_t> samples = reader->ReadAll();
  EXPECT_NEAR(static_cast<double>(samples.size() / 2), 44100, 64);
  // Away from the edges, where the resampler's filter rings, both channels hold the level.
  for (std::size_t i = 2000; i + 2000 < samples.size(); i += 2) {
    ASSERT_NEAR(samples[i], 6000, 60) << i;
    ASSERT_EQ(samples[i], samples[i + 1]) << i;
  }
}

// Files that are not sounds at all, or break off before any sample: no reader, a reason.
struct BrokenCase {
  // Also used as the gtest name of the case, so it may hold only letters, digits and underscores.
  std::string name;
  std::string bytes;
};

// The first `count` bytes of a game sound.
std::string FirstBytes(const std::filesystem::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A count beyond the end gives the whole file.
  return bytes.substr(0, count);
}

// Vorbis packs its headers least significant bit first.
class BitCursor {
 public:
  // Keeps a reference, so the string must outlive the cursor. The position is counted in bits:
  // byte 3 starts at bit 24.
  BitCursor(std::string& bytes, std::size_t byte) : bytes_(bytes), bit_(byte * 8) {}
  std::uint32_t Read(int bits) {
    std::uint32_t value = 0;
    // The first bit read becomes the lowest bit of the value, so whole bytes come out
    // little-endian: 0x42 0x43 0x56 read as 24 bits give 0x564342.
    for (int i = 0; i < bits; ++i, ++bit_) value |= std::uint32_t((Byte() >> (bit_ % 8)) & 1) << i;
    return value;
  }
  // Overwrites bits in place and leaves the others in the byte alone; the string does not grow.
  void Write(int bits, std::uint32_t value) {
    for (int i = 0; i < bits; ++i, ++bit_) {
      const auto mask = static_cast<unsigned char>(1u << (bit_ % 8));
      Byte() = static_cast<char>((value >> i) & 1 ? Byte() | mask : Byte() & ~mask);
    }
  }

 private:
  // at() throws past the end, so a header shorter than expected stops the work instead of touching
  // other memory.
  char& Byte() { return bytes_.at(bit_ / 8); }
  std::string& bytes_;
  std::size_t bit_;
};

// The Ogg page checksum (CRC-32, polynomial 0x04c11db7, not reflected) over a page whose own
// checksum field is zero.
std::uint32_t OggChecksum(std::string_view page) {
  std::uint32_t crc = 0;
  for (const char c : page) {
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // whole checksum.
    crc ^= std::uint32_t(static_cast<unsigned char>(c)) << 24;
    for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

// A game sound whose first codebook claims three one-bit codes: a code tree that cannot be built,
// in headers that are otherwise sound.
std::string WithUnbuildableCodebook(const std::filesystem::path& file) {
  std::string bytes = FirstBytes(file, std::filesystem::file_size(file));
  const std::size_t setup = bytes.find("\x05vorbis");
  if (setup == std::string::npos) throw std::runtime_error("no setup header");
  // The packet type and "vorbis" take 7 bytes and the count one more, which puts the first
  // codebook at setup + 8.
  BitCursor book(bytes, setup + 8);  // past the count of codebooks
  if (book.Read(24) != 0x564342) throw std::runtime_error("no codebook");
  book.Read(16);  // dimensions
  const std::uint32_t entries = book.Read(24);
  // An ordered codebook stores its lengths in another layout, which the loop below could not
  // patch.
  if (book.Read(1) != 0) throw std::runtime_error("an ordered codebook");
  const bool sparse = book.Read(1) != 0;
  // Two one-bit codes, 0 and 1, already fill a binary tree, so a third has no place. In a sparse
  // book a flag bit precedes each entry, and unused entries have no length to patch.
  for (std::uint32_t entry = 0, ones = 0; entry < entries && ones < 3; ++entry) {
    if (sparse && book.Read(1) == 0) continue;  // unused entry
    // Lengths are stored less one, so 0 means 1. Replacing the five bits keeps everything after
    // them in position.
    book.Write(5, 0);                           // a length of 1
    ++ones;
  }
  // Searching backwards from the setup header finds the start of the page that holds it.
  const std::size_t page = bytes.rfind("OggS", setup);
  const auto segments = static_cast<unsigned char>(bytes.at(page + 26));
  std::size_t size = 27 + segments;
  // A page is a 27-byte header, a table of segment sizes and the segments. With sizes 255 and 10
  // it takes 27 + 2 + 265 = 294 bytes.
  for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(bytes.at(page + 27 + i));
  // The checksum is computed with its own field zeroed, then stored low byte first. With the old
  // checksum the page itself would count as damaged, and the codebook would not be what gets
  // tested.
  bytes.replace(page + 22, 4, 4, '\0');
  const std::uint32_t crc = OggChecksum(std::string_view(bytes).substr(page, size));
  for (int i = 0; i < 4; ++i) bytes[page + 22 + std::size_t(i)] = static_cast<char>((crc >> (8 * i)) & 0xff);
  return bytes;
}

// A WAVE whose data chunk claims `dataBytes` and holds 16 bytes.
std::string WaveClaiming(std::uint32_t dataBytes) {
  test::TempFolder folder;
  test::WriteWav(folder / "w.wav", 44100, 2, std::vector<std::int16_t>(8, 100));
  std::string bytes = folder.Read("w.wav");
  // The size of the data chunk is at byte 40 of the header WriteWav produces: 12 bytes of RIFF, 24
  // of format and 4 for "data".
  for (int i = 0; i < 4; ++i) bytes[std::size_t(40 + i)] = static_cast<char>((dataBytes >> (8 * i)) & 0xff);
  return bytes;
}

// A short WAVE at `rate` frames a second.
std::string WaveAt(std::uint32_t rate) {
  test::TempFolder folder;
  test::WriteWav(folder / "w.wav", rate, 1, std::vector<std::int16_t>(300, 100));
  return folder.Read("w.wav");
}

class BrokenFileTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFileTest, GivesNoReaderAndAReason) {
  test::TempFolder folder;
  folder.Write("broken", GetParam().bytes);
  std::string error;
  EXPECT_FALSE(ClipReader::Open(folder / "broken", 44100, error));
  EXPECT_FALSE(error.empty());
}

// The byte strings are built when gtest registers the suite, so an exception from
// WithUnbuildableCodebook appears before any test runs.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         ::testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"Text", "not a sound"},
                                           BrokenCase{"OggMagicOnly", "OggS"},
                                           BrokenCase{"OggGarbage", "OggS" + std::string(300, 'x')},
                                           BrokenCase{"RiffGarbage", "RIFF" + std::string(300, '\1')},
                                           BrokenCase{"WaveDataLongerThanTheFile", WaveClaiming(0xfffffff0u)},
                                           BrokenCase{"WaveAtOneFrameASecond", WaveAt(1)},
                                           BrokenCase{"VorbisCutInItsHeaders", FirstBytes(kBop, 120)},
                                           BrokenCase{"VorbisCodebookUnbuildable", WithUnbuildableCodebook(kBop)}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(ClipReaderTest, AVorbisFileCutInItsSamplesGivesWhatComesBeforeTheCut) {
  test::TempFolder folder;
  folder.Write("cut.ogg", FirstBytes(kLose, std::filesystem::file_size(kLose) / 2));
  auto reader = OpenOrFail(folder / "cut.ogg", 44100);
  ASSERT_TRUE(reader);
  const std::size_t frames = reader->ReadAll().size() / 2;
  // Half the bytes need not hold half the frames, as Vorbis spends bits unevenly. The bounds are
  // therefore wide: more than 38415 and fewer than 115246 of 153662.
  EXPECT_GT(frames, static_cast<std::size_t>(kLoseFrames / 4));
  EXPECT_LT(frames, static_cast<std::size_t>(kLoseFrames * 3 / 4));
}

TEST(ClipReaderTest, AMissingFileGivesNoReaderAndAReason) {
  std::string error;
  EXPECT_FALSE(ClipReader::Open("/nonexistent/sound.ogg", 44100, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
