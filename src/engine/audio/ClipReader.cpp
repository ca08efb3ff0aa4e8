#include "engine/audio/ClipReader.h"

#include <algorithm>
#include <array>

#include "engine/base/RegularFile.h"

namespace engine {

namespace {
constexpr int kFrameBytes = ClipReader::kChannels * 2;
constexpr int kDecodeFrames = 1024;  // file frames decoded at a time for the converter
constexpr int kWarmFrames = 1024;
// What ReadAll reserves at most before it sees the samples: a file may claim any length.
constexpr std::int64_t kMaxReserveFrames = std::int64_t{1} << 22;
// The music is under a megabyte; a file of this size is not one of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
}  // namespace

std::unique_ptr<ClipReader> ClipReader::Open(const std::filesystem::path& file, int rate, std::string& error) {
  std::optional<std::string> read = RegularFile::ReadAsset(file, kMaxFileBytes, error);
  if (!read) return nullptr;
  // Read whole first: a stream then never waits on the disk in the audio callback.
  auto bytes = std::make_unique<const std::string>(std::move(*read));
  std::unique_ptr<ClipReader> reader =
      Open(RWopsPtr(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))), rate, error);
  if (!reader) {
    error = file.string() + ": " + error;
    return nullptr;
  }
  reader->bytes_ = std::move(bytes);
  return reader;
}

std::unique_ptr<ClipReader> ClipReader::Open(RWopsPtr rw, int rate, std::string& error) {
  std::unique_ptr<AudioDecoder> decoder = AudioDecoder::Open(std::move(rw), error);
  if (!decoder) return nullptr;
  std::unique_ptr<ClipReader> reader(new ClipReader(std::move(decoder), rate));
  const AudioDecoder::Format& from = reader->decoder_->format();
  if (from.sample == AUDIO_S16SYS && from.channels == kChannels && from.rate == rate) return reader;
  reader->convert_.reset(
      SDL_NewAudioStream(from.sample, static_cast<Uint8>(from.channels), from.rate, AUDIO_S16SYS, kChannels, rate));
  if (!reader->convert_) {
    error = SDL_GetError();
    return nullptr;
  }
  reader->decoded_.resize(static_cast<std::size_t>(kDecodeFrames * reader->decoder_->frameBytes()));
  return reader;
}

ClipReader::ClipReader(std::unique_ptr<AudioDecoder> decoder, int rate) : decoder_(std::move(decoder)), rate_(rate) {}

void ClipReader::Warm() {
  std::array<std::int16_t, std::size_t{kWarmFrames} * kChannels> warm{};
  Read(warm.data(), kWarmFrames);
  Seek(0);
}

std::int64_t ClipReader::frames() const { return ToDevice(decoder_->frames()); }

int ClipReader::Read(std::int16_t* out, int frames) {
  return convert_ ? ReadConverted(out, frames) : decoder_->Read(out, frames);
}

int ClipReader::ReadConverted(std::int16_t* out, int frames) {
  int done = 0;
  while (done < frames) {
    int want = frames - done;
    if (drained_) want = static_cast<int>(std::clamp<std::int64_t>(end_ - next_, 0, want));
    if (want == 0) break;
    const int bytes = SDL_AudioStreamGet(convert_.get(), out + done * kChannels, want * kFrameBytes);
    if (bytes < 0) break;
    const int got = bytes / kFrameBytes;
    done += got;
    next_ += got;
    if (got > 0) continue;
    if (drained_) break;
    const int decoded = decoder_->Read(decoded_.data(), kDecodeFrames);
    if (decoded > 0 && SDL_AudioStreamPut(convert_.get(), decoded_.data(), decoded * decoder_->frameBytes()) != 0)
      break;
    fed_ += decoded;
    if (decoded < kDecodeFrames) Drain();
  }
  return done;
}

void ClipReader::Drain() {
  // Silence after the last samples pushes them through the resampler's filter (a flush alone
  // loses up to a buffer of them); the silence itself is cut off at the end.
  std::fill(decoded_.begin(), decoded_.end(), decoder_->format().sample == AUDIO_U8 ? 0x80 : 0);
  SDL_AudioStreamPut(convert_.get(), decoded_.data(), static_cast<int>(decoded_.size()));
  SDL_AudioStreamFlush(convert_.get());
  drained_ = true;
  end_ = ToDevice(fed_);
}

std::int64_t ClipReader::ToDevice(std::int64_t fileFrame) const { return fileFrame * rate_ / decoder_->format().rate; }

void ClipReader::Seek(std::int64_t frame) {
  frame = std::clamp<std::int64_t>(frame, 0, frames());  // past the end reads nothing, as at the end
  const std::int64_t fileRate = decoder_->format().rate;
  fed_ = fileRate == rate_ ? frame : frame * fileRate / rate_;
  decoder_->Seek(fed_);
  if (convert_) SDL_AudioStreamClear(convert_.get());
  next_ = ToDevice(fed_);
  drained_ = false;
}

std::vector<std::int16_t> ClipReader::ReadAll() {
  Seek(0);
  std::vector<std::int16_t> samples;
  // The claimed length and a little: resampling may give a frame or so more.
  std::size_t size = static_cast<std::size_t>(std::clamp<std::int64_t>(frames() + 64, 1024, kMaxReserveFrames));
  std::size_t done = 0;
  for (;;) {
    samples.resize(size * kChannels);
    const int want = static_cast<int>(std::min<std::size_t>(size - done, 1 << 20));
    const int got = Read(samples.data() + done * kChannels, want);
    done += static_cast<std::size_t>(got);
    if (got < want) break;
    if (done == size) size *= 2;
  }
  samples.resize(done * kChannels);
  if (samples.capacity() - samples.size() > std::size_t{1024} * kChannels) samples.shrink_to_fit();  // it claimed more
  return samples;
}

}  // namespace engine
