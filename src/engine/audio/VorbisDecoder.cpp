#include "engine/audio/VorbisDecoder.h"

namespace engine {

namespace {
std::size_t ReadRw(void* out, std::size_t size, std::size_t count, void* rw) {
  return SDL_RWread(static_cast<SDL_RWops*>(rw), out, size, count);
}
int SeekRw(void* rw, ogg_int64_t offset, int whence) {
  return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, whence) < 0 ? -1 : 0;
}
long TellRw(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }

// The file stays ours to close.
constexpr ov_callbacks kCallbacks{ReadRw, SeekRw, nullptr, TellRw};

// Whether every link's codebooks build. libvorbis builds them only when decoding starts, and a
// link whose build fails keeps the half-built books: the next attempt (a seek) decodes with them
// and divides by zero. Built here once, they are kept for the decoding that follows.
bool CodebooksBuild(OggVorbis_File& file) {
  for (long link = 0; link < ov_streams(&file); ++link) {
    vorbis_info* info = ov_info(&file, static_cast<int>(link));
    vorbis_dsp_state dsp{};
    if (!info || vorbis_synthesis_init(&dsp, info) != 0) return false;  // the library has cleared `dsp`
    vorbis_dsp_clear(&dsp);
  }
  return true;
}

const char* Reason(int code) {
  switch (code) {
    case OV_EREAD: return "read error";
    case OV_ENOTVORBIS: return "not Vorbis";
    case OV_EVERSION: return "unknown Vorbis version";
    case OV_EBADHEADER: return "bad Vorbis header";
    default: return "broken Ogg stream";
  }
}
}  // namespace

std::unique_ptr<AudioDecoder> VorbisDecoder::Open(RWopsPtr rw, std::string& error) {
  // Opened in place: the library's state points into itself, it cannot be moved afterwards.
  std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(rw)));
  OggVorbis_File& file = decoder->file_;
  if (const int code = ov_open_callbacks(decoder->rw_.get(), &file, nullptr, 0, kCallbacks); code < 0) {
    error = Reason(code);  // the library has cleared `file`
    return nullptr;
  }
  if (!CodebooksBuild(file)) {
    error = "bad Vorbis codebook";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&file, -1);
  decoder->SetFormat({AUDIO_S16SYS, info ? info->channels : 0, info ? static_cast<int>(info->rate) : 0});
  decoder->frames_ = ov_pcm_total(&file, -1);
  if (!Plausible(decoder->format()) || decoder->frames_ < 0 || decoder->frames_ > kMaxFrames) {
    error = "unplayable Vorbis stream";
    return nullptr;
  }
  return decoder;
}

VorbisDecoder::VorbisDecoder(RWopsPtr rw) : rw_(std::move(rw)) {}

VorbisDecoder::~VorbisDecoder() { ov_clear(&file_); }

int VorbisDecoder::Read(void* out, int frames) {
  const int frameBytes = this->frameBytes();
  char* at = static_cast<char*>(out);
  int left = frames * frameBytes;
  while (left > 0 && !ended_) {
    int section = 0;
    const long got = ov_read(&file_, at, left, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    const vorbis_info* info = got > 0 ? ov_info(&file_, section) : nullptr;
    // A chained stream that changes its format is not one sound: it ends where the change is.
    if (!info || info->channels != format().channels || info->rate != format().rate) {
      ended_ = true;
      break;
    }
    at += got;
    left -= static_cast<int>(got);
  }
  return frames - left / frameBytes;
}

void VorbisDecoder::Seek(std::int64_t frame) { ended_ = ov_pcm_seek(&file_, frame) != 0; }

}  // namespace engine
