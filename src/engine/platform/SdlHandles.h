// RAII for SDL handles and library start-up: the only place SDL objects are destroyed.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

// The destroy function is part of the type, so the deleter stores nothing and a handle cannot be
// paired with another type's destroy call.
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
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, SdlDeleter<SDL_AudioStream, SDL_FreeAudioStream>>;
using WavBufferPtr = std::unique_ptr<Uint8, SdlDeleter<Uint8, SDL_FreeWAV>>;

// SDL_RWclose returns an int, so it does not fit SdlDeleter's void function parameter and needs
// its own deleter.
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
    // SDL counts starts per subsystem, so only a start that succeeded may be undone, with the same
    // flags; a copied guard would undo it twice.
    if (ok_) SDL_QuitSubSystem(flags_);
  }
  SdlInitGuard(const SdlInitGuard&) = delete;
  SdlInitGuard& operator=(const SdlInitGuard&) = delete;
  bool ok() const { return ok_; }

 private:
  Uint32 flags_;
  bool ok_;
};

// Must outlive each open FontPtr, since fonts have to be closed before TTF_Quit.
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

// SDL_OpenAudioDevice / SDL_CloseAudioDevice: the default output, running from the start.
// `obtained` is what it plays; the callback sees `desired.userdata`.
class AudioDeviceGuard {
 public:
  AudioDeviceGuard(const SDL_AudioSpec& desired, int allowedChanges)
      : id_(SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained_, allowedChanges)) {
    // SDL opens a device paused; the callback first runs after this call.
    if (id_) SDL_PauseAudioDevice(id_, 0);
  }
  ~AudioDeviceGuard() {
    // Closing ends the callback, so whatever desired.userdata points at must live at least until
    // here.
    if (id_) SDL_CloseAudioDevice(id_);
  }
  AudioDeviceGuard(const AudioDeviceGuard&) = delete;
  AudioDeviceGuard& operator=(const AudioDeviceGuard&) = delete;
  bool ok() const { return id_ != 0; }
  SDL_AudioDeviceID id() const { return id_; }
  const SDL_AudioSpec& obtained() const { return obtained_; }

 private:
  // Declared before id_ on purpose: members are initialised in this order, and opening the device
  // in id_'s initialiser writes obtained_. Swapped, the {} would wipe the result.
  SDL_AudioSpec obtained_{};
  SDL_AudioDeviceID id_;
};

// SDL_LockAudioDevice / SDL_UnlockAudioDevice: the device's callback waits meanwhile.
class AudioDeviceLock {
 public:
  // Keep the scope short: a callback held up too long leaves a gap in the sound.
  explicit AudioDeviceLock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
  ~AudioDeviceLock() { SDL_UnlockAudioDevice(id_); }
  AudioDeviceLock(const AudioDeviceLock&) = delete;
  AudioDeviceLock& operator=(const AudioDeviceLock&) = delete;

 private:
  SDL_AudioDeviceID id_;
};

}  // namespace engine
