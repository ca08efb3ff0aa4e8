#include "engine/platform/Platform.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>  // mallopt
#endif

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlHandles.h"

namespace engine {

struct Platform::Impl {
  Config config;
  SdlInitGuard sdl;
  TtfInitGuard ttf;
  WindowPtr window;  // headless: a window of the dummy driver, drawn in memory
  RendererPtr renderer;
  RendererDescription description;
  bool fullscreen = false;
  // Where the window stood and how large it was before it went full screen.
  int windowX = SDL_WINDOWPOS_CENTERED, windowY = SDL_WINDOWPOS_CENTERED;
  int windowW = 0, windowH = 0;

  explicit Impl(const Config& c) : config(c), sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) {}

  int OutputWidth() const {
    int w = config.width, h = config.height;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return w;
  }
  int OutputHeight() const {
    int w = config.width, h = config.height;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    return h;
  }
  // Window coordinates to renderer pixels (they differ on high-density displays).
  Vector2 ToPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    // In a window 540 wide with an output 1080 wide, x = 270 becomes 270 * 1080 / 540 = 540.
    return {x * static_cast<float>(OutputWidth()) / static_cast<float>(ww),
            y * static_cast<float>(OutputHeight()) / static_cast<float>(wh)};
  }
};

Platform::Platform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Platform::~Platform() = default;

std::filesystem::path Platform::DefaultDataDir() {
  char* path = SDL_GetPrefPath("Octile", "Octile");
  if (!path) return std::filesystem::current_path();
  std::filesystem::path result(path);
  // SDL allocated the string, so SDL must free it; result already holds its own copy.
  SDL_free(path);
  return result;
}

std::string Platform::Name() { return SDL_GetPlatform(); }

#ifdef __ANDROID__
bool Platform::MoveTaskToBack() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return false;
  jclass type = env->GetObjectClass(activity);
  if (jmethodID method = env->GetMethodID(type, "moveTaskToBack", "(Z)Z"))
    env->CallBooleanMethod(activity, method, JNI_TRUE);
  env->DeleteLocalRef(type);
  // SDL returns the activity as a new local reference that the caller has to delete, like the
  // class reference above.
  env->DeleteLocalRef(activity);
  return true;
}
#else
bool Platform::MoveTaskToBack() { return false; }
#endif

void Platform::KeepHeapSmall() {
#if defined(__GLIBC__)
  // A set threshold also stops glibc from raising it after each large free, which is what
  // leaves decoded pictures resident once uploaded.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
}

namespace {
// The index SDL_CreateRenderer takes for a driver name: -1 for none given, -2 for an unknown one.
int RenderDriverIndex(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -2;
}

// What the renderer is: name, flags and the largest texture it takes.
RendererDescription Describe(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
  std::string flags;
  for (const auto& [flag, word] :
       {std::pair{SDL_RENDERER_SOFTWARE, "software"}, std::pair{SDL_RENDERER_ACCELERATED, "accelerated"},
        std::pair{SDL_RENDERER_PRESENTVSYNC, "vsync"}, std::pair{SDL_RENDERER_TARGETTEXTURE, "target textures"}})
    if (info.flags & flag) flags += (flags.empty() ? "" : ", ") + std::string(word);
  const std::string size = info.max_texture_width > 0 ? "textures up to " + std::to_string(info.max_texture_width) +
                                                            " x " + std::to_string(info.max_texture_height)
                                                      : "textures of any size";
  return {info.name, (info.flags & SDL_RENDERER_SOFTWARE) != 0,
          "Renderer " + std::string(info.name) + " (" + flags + "), " + size};
}
}  // namespace

std::unique_ptr<Platform> Platform::Create(const Config& config, std::string& error) {
  KeepHeapSmall();
  if (config.headless) {
    // Set by the program itself so a headless run never needs the caller's environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the mouse
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // SDL stops batching draws when a driver is asked for by name (the app might call the GPU
  // itself); ours never does, and each unbatched draw is a driver call that allocates.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  auto impl = std::make_unique<Impl>(config);
  if (!impl->sdl.ok()) {
    error = std::string("SDL could not start: ") + SDL_GetError();
    return nullptr;
  }
  if (config.headless) {
    // A window of the dummy driver, so a headless frame can be resized as a real one is.
    impl->window.reset(SDL_CreateWindow("Octile", 0, 0, config.width, config.height, SDL_WINDOW_RESIZABLE));
    if (impl->window) impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
  } else {
    // With no display SDL quietly falls back to a driver that shows nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
      error = "no display found; run with --headless to play without a window";
      return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->fullscreen = config.fullscreen;
    impl->windowW = config.width;
    impl->windowH = config.height;
    impl->window.reset(
        SDL_CreateWindow("Octile", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height, flags));
    if (!impl->window) {
      error = std::string("no window could be opened (") + SDL_GetError() +
              "); on a machine without a display run with --headless";
      return nullptr;
    }
    const int index = RenderDriverIndex(config.renderDriver);
    if (index < -1) {
      error = "no render driver named " + config.renderDriver;
      return nullptr;
    }
    const Uint32 vsync = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), index, SDL_RENDERER_ACCELERATED | vsync));
    if (!impl->renderer) impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), index, vsync));
  }
  if (!impl->renderer) {
    error = std::string("no renderer could be created: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(impl->renderer.get(), SDL_BLENDMODE_BLEND);
  impl->description = Describe(impl->renderer.get());
  return std::unique_ptr<Platform>(new Platform(std::move(impl)));
}

SDL_Renderer* Platform::renderer() const { return impl_->renderer.get(); }
const RendererDescription& Platform::rendererDescription() const { return impl_->description; }
bool Platform::headless() const { return impl_->config.headless; }
int Platform::width() const { return impl_->OutputWidth(); }
int Platform::height() const { return impl_->OutputHeight(); }

float Platform::pixelsPerDp() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window.get(), &ww, &wh);
  return ww > 0 ? static_cast<float>(impl_->OutputWidth()) / static_cast<float>(ww) : 1;
}

// Past the cognitive-complexity bound of the checks; to be split into steps.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Platform::PollEvents(PlatformEvents& out) {
  out = PlatformEvents{};
  auto notePause = [&out](bool paused) {
    if (out.pauseChanges < 4) out.paused[out.pauseChanges++] = paused;
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: out.quit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: notePause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: notePause(false); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) notePause(true);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED) notePause(false);
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          out.redraw = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: out.redraw = true; break;
      case SDL_MOUSEMOTION: Input::FeedPointerMove(impl_->ToPixels(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPress(impl_->ToPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FeedRelease(impl_->ToPixels(e.button.x, e.button.y));
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::FeedBackDown();
        Input::FeedKeyDown(SDL_GetKeyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::FeedBackUp();
        Input::FeedKeyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
      default: break;
    }
  }
}

void Platform::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void Platform::Resize(int width, int height) {
  // A full-screen window keeps the display's size until it leaves full screen.
  if (impl_->fullscreen) ToggleFullscreen();
  SDL_SetWindowSize(impl_->window.get(), width, height);
}

void Platform::ToggleFullscreen() {
  if (impl_->config.headless) return;  // a headless frame has no full screen
  SDL_Window* window = impl_->window.get();
  impl_->fullscreen = !impl_->fullscreen;
  if (impl_->fullscreen) {
    // Some window managers forget where a window stood once it filled the screen.
    SDL_GetWindowPosition(window, &impl_->windowX, &impl_->windowY);
    SDL_GetWindowSize(window, &impl_->windowW, &impl_->windowH);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  if (impl_->windowW > 0 && impl_->windowH > 0) SDL_SetWindowSize(window, impl_->windowW, impl_->windowH);
  SDL_SetWindowPosition(window, impl_->windowX, impl_->windowY);
}

bool Platform::fullscreen() const { return impl_->fullscreen; }

void Platform::EndThread() { SDL_TLSCleanup(); }

bool Platform::IsKeyName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

void Platform::Present() { SDL_RenderPresent(impl_->renderer.get()); }

bool Platform::SaveScreenshot(const std::string& path) {
  // Read back straight into the bytes the PNG writer takes: R G B A, rows from the top.
  const int w = width(), h = height();
  std::vector<std::uint8_t> shot(static_cast<std::size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.data(), w * 4) != 0) {
    Log::Error("Screenshot failed: " + std::string(SDL_GetError()));
    return false;
  }
  std::string error;
  if (!PngFile::WriteRgba(path, w, h, shot.data(), error)) {
    Log::Error("Screenshot could not be written to " + path + ": " + error);
    return false;
  }
  return true;
}

bool Platform::OpenURL(const std::string& url) {
  Log::Line("Open URL " + url);
  if (impl_->config.headless) return false;
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Line(std::string("URL not opened, ") + SDL_GetError());
  return false;
}

}  // namespace engine
