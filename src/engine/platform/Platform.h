// The SDL side of the desktop and the phone: a window (or a headless surface), its renderer,
// and the events of the OS turned into Input and lifecycle notices.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

struct PlatformEvents {
  bool quit = false;     // the window was closed: pause first, then quit
  int pauseChanges = 0;  // how many notices follow in `paused`
  bool paused[4] = {};   // in order received
  bool redraw = false;   // the window's pixels were lost or resized: the next frame must draw
};

// The renderer a platform got.
struct RendererDescription {
  std::string name;  // SDL's: "software", "opengl", "opengles2" ...
  bool software = false;
  std::string summary;  // name, flags and the largest texture, for the log
};

class Platform {
 public:
  struct Config {
    bool headless = false;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // An SDL render driver by name ("software", "opengl", "opengles2"); empty: SDL's choice.
    // A window's driver; a headless frame is always drawn by the software renderer.
    std::string renderDriver;
    bool vsync = true;  // a window's presents wait for the display (benchmarks turn it off)
  };
  // Null with `error` set when there is no display or no renderer.
  static std::unique_ptr<Platform> Create(const Config& config, std::string& error);
  // The per-user data folder (honours XDG_DATA_HOME), else the working folder; needs no Create.
  static std::filesystem::path DefaultDataDir();
  // "Linux", "Android", "Windows" ...; needs no Create.
  static std::string Name();
  // Holds the allocator to a small footprint where it can be told (glibc): large buffers
  // (pictures, sounds, frames) are mapped and given back whole, and threads share one arena,
  // instead of freed megabytes staying resident. Called by Create; needs no Create.
  static void KeepHeapSmall();
  // Android: sends the app's task to the back, as the back key at home does; false elsewhere.
  static bool MoveTaskToBack();
  ~Platform();

  SDL_Renderer* renderer() const;
  const RendererDescription& rendererDescription() const;
  bool headless() const;
  int width() const;
  int height() const;
  // Frame pixels per window unit: 1 on an ordinary display, more on a high-density one.
  float pixelsPerDp() const;

  void PollEvents(PlatformEvents& out);
  // Sleeps until an event is waiting or `timeoutMs` has passed, leaving the event queued.
  void WaitForEvent(int timeoutMs);
  // The window (or the headless frame) becomes width x height pixels, as a player's resize would.
  void Resize(int width, int height);
  // The window between full screen and windowed (F11); back in a window it stands where it
  // stood, as large as it was. Nothing for a headless frame.
  void ToggleFullscreen();
  bool fullscreen() const;
  // SDL knows a key of this name (any case: "Escape", "f11", "a").
  static bool IsKeyName(const std::string& name);
  // A thread SDL did not start calls this last: SDL keeps per-thread state (its error text) that
  // only its own threads free.
  static void EndThread();
  void Present();
  bool SaveScreenshot(const std::string& path);
  // False when the platform has nothing to open it with (headless runs have nothing).
  bool OpenURL(const std::string& url);

 private:
  struct Impl;
  explicit Platform(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
