// The application: owns the platform, the subsystems and the scenes, and runs frames.
//
// One frame (Step):
//   1. platform events and the script's input for this frame reach Input; pause notices;
//      F11 toggles full screen
//   2. Time advances (real delta clamped, times the time scale)
//   3. UI taps and collider presses are dispatched; Start, then Update of every component
//   4. every routine whose wait is over advances one step
//   5. what was destroyed this frame goes; a scene loaded during the frame, or else a
//      background load whose activation is allowed, replaces the active one; main-thread
//      mode: the preferences set this frame are written
//   6. render and present, when the frame would show something new (FrameSkipper)
// Run() adds 7: sleep to the target frame rate (never a busy wait), or after a frame not drawn
// to the next frame or the next event, whichever is first.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/app/FrameSkipper.h"
#include "engine/app/SceneManager.h"
#include "engine/base/ThreadMode.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/Services.h"

namespace engine {

class Platform;
class Graphics;
class RenderSystem;
class AudioDevice;
class PointerDispatcher;
class PreferenceStore;
class DataFolderLock;

enum class VideoMode { None, Headless, Window };

struct AppConfig {
  VideoMode video = VideoMode::None;  // None: no SDL at all (logic tests)
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::optional<float> fixedDt;       // reproducible runs
  std::optional<std::uint64_t> seed;  // else the clock
  std::filesystem::path dataDir;      // empty: SDL's per-user pref path
  bool exclusiveDataDir = false;      // the game itself: no second process on the same folder
  std::filesystem::path assetDir;     // where scene data, sprites, sounds and fonts live
  bool audio = true;
  // Reproducible runs: a background load's assets are in, and its scene built, by the end of the
  // frame after it was asked for, however long their decoding takes (SceneManager::SetLoaderFactory).
  bool waitForAssets = false;
  // Workers: assets decode and preferences save on threads of their own; MainThread: on the
  // main thread, a bounded amount a frame (no threads: the browser).
  ThreadMode threads = kDefaultThreadMode;
  std::string packageId = "com.octile.game";
  AdProvider ads = AdProvider::None;
  GamesProvider games = GamesProvider::Local;
  std::string playerName;  // the local games-service player; empty: the OS user
  bool debug = false;      // developer overlays shown from the start
  // A window's SDL render driver ("software", "opengl", "opengles2"); empty: SDL's choice.
  std::string renderDriver;
  bool vsync = true;
};

class App {
 public:
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  static bool Exists();

  // The app could not start (the data folder in use, no display, no renderer): the reason, for
  // the user.
  const std::string& startError() const { return startError_; }
  bool ok() const { return startError_.empty(); }

  // One frame whose real duration was `dt` seconds.
  void Step(float dt);
  // Frames until Quit or until `maxFrames` (0: no limit). Returns the exit code.
  // `finalScreenshot`, when set, is the last frame drawn; when it cannot be saved the run
  // ends with code 1.
  int Run(std::uint64_t maxFrames = 0, const std::string& finalScreenshot = "");
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }

  // The app goes to the background (true) or comes back (false), as the phone would say.
  void SendPause(bool paused);
  // The window (or the headless frame, or a logic test's screen) becomes width x height pixels
  // now, as a player's resize would make it.
  void Resize(int width, int height);
  // Called at the start of each frame, before Time advances (the script runner).
  void SetFrameStartHook(std::function<void()> hook) { frameStartHook_ = std::move(hook); }

  // Saved as PNG while the next frame is drawn, before it is presented.
  void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
  // Saved now: the scenes drawn as they stand, without presenting. Between two frames that is
  // the frame last shown (a window's back buffer is not kept once presented, so it is redrawn).
  bool SaveScreenshot(const std::string& path);
  // Engine fields of the state snapshot, merged with the game's own.
  nlohmann::json StateSnapshot() const;
  void SetStateProvider(std::function<void(nlohmann::json&)> provider) { stateProvider_ = std::move(provider); }

  const AppConfig& config() const { return config_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& scheduler() { return scheduler_; }
  Graphics* graphics() { return graphics_.get(); }
  AudioDevice* audio() { return audio_.get(); }
  PreferenceStore& prefs() { return *prefs_; }
  // Why nothing can be saved in the data folder; empty when it can be written.
  const std::string& dataDirProblem() const { return dataDirProblem_; }
  Platform* platform() { return platform_.get(); }
  // Frames drawn and presented so far (the others showed nothing new).
  std::uint64_t drawnFrames() const { return skipper_.drawnFrames(); }
  Services& services() { return *services_; }

 private:
  // False (with startError_ set) when another process owns the data folder.
  bool LockDataDir();
  void Render();
  // The frame must be drawn: input, a window to repaint, a screenshot.
  bool MustDraw() const;

  AppConfig config_;
  std::string startError_;
  std::string dataDirProblem_;
  RoutineScheduler scheduler_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<RenderSystem> renderSystem_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<PointerDispatcher> pointer_;
  std::unique_ptr<DataFolderLock> dataLock_;  // before the store: released after its last write
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Services> services_;  // outlives the scenes, whose components hold its ads
  SceneManager scenes_;
  FrameSkipper skipper_;
  bool redraw_ = false;  // the window asked to be painted again, or was resized
  std::function<void()> frameStartHook_;
  std::function<void(nlohmann::json&)> stateProvider_;
  std::string screenshotPath_;
  bool screenshotSaved_ = false;  // the last screenshot written, or not
  bool quit_ = false;
  int exitCode_ = 0;
  App* previous_ = nullptr;
};

}  // namespace engine
