// RAII for SDL handles and library start-up: the only place SDL objects are destroyed.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

template <class T, void (*Destroy)(T*)>
struct SdlDeleter {
  void operator()(T* p) const {
    if (p) Destroy(p);
  }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_Surface, SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter<TTF_Font, TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_Chunk, Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter<Mix_Music, Mix_FreeMusic>>;

struct RWopsCloser {
  void operator()(SDL_RWops* rw) const {
    if (rw) SDL_RWclose(rw);
  }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;

// SDL_Init / SDL_QuitSubSystem for the given subsystems.
class SdlInitGuard {
 public:
  explicit SdlInitGuard(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}
  ~SdlInitGuard() {
    if (ok_) SDL_QuitSubSystem(flags_);
  }
  SdlInitGuard(const SdlInitGuard&) = delete;
  SdlInitGuard& operator=(const SdlInitGuard&) = delete;
  bool ok() const { return ok_; }

 private:
  Uint32 flags_;
  bool ok_;
};

class TtfInitGuard {
 public:
  TtfInitGuard() : ok_(TTF_Init() == 0) {}
  ~TtfInitGuard() {
    if (ok_) TTF_Quit();
  }
  TtfInitGuard(const TtfInitGuard&) = delete;
  TtfInitGuard& operator=(const TtfInitGuard&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// Mix_OpenAudio / Mix_CloseAudio: the mixer's output device.
class MixerAudioGuard {
 public:
  MixerAudioGuard(int frequency, int channels, int chunkSize)
      : ok_(Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, channels, chunkSize) == 0) {}
  ~MixerAudioGuard() {
    if (ok_) Mix_CloseAudio();
  }
  MixerAudioGuard(const MixerAudioGuard&) = delete;
  MixerAudioGuard& operator=(const MixerAudioGuard&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace engine
