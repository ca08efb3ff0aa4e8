#include "engine/app/App.h"

#include <cassert>
#include <chrono>
#include <thread>

#include "engine/app/AssetLoader.h"
#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserLoop.h"
#endif
#include "engine/app/PointerDispatcher.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LocalLeaderboard.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
App* gApp = nullptr;
}  // namespace

App::App(AppConfig config) : config_(std::move(config)), previous_(gApp) {
  gApp = this;
  ui::EventSystem::SetRunningScenes(&scenes_.running());
  Time::Reset();
  Input::Reset();
  Screen::Reset(config_.width, config_.height);
  Random::Seed(config_.seed ? *config_.seed
                            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  if (config_.dataDir.empty()) config_.dataDir = Platform::DefaultDataDir();
  if (config_.exclusiveDataDir && !LockDataDir()) return;
  AtomicFile::CanCreateIn(config_.dataDir, dataDirProblem_);  // the game tells the player
  prefs_ = std::make_unique<PreferenceStore>(config_.dataDir, config_.threads);
  services_ = std::make_unique<Services>(config_.ads, config_.games, config_.dataDir, config_.playerName);
  pointer_ = std::make_unique<PointerDispatcher>();
  if (config_.video == VideoMode::None) return;

  Platform::Config pc;
  pc.headless = config_.video == VideoMode::Headless;
  pc.width = config_.width;
  pc.height = config_.height;
  pc.fullscreen = config_.fullscreen;
  pc.renderDriver = config_.renderDriver;
  pc.vsync = config_.vsync;
  platform_ = Platform::Create(pc, startError_);
  if (!platform_) return;
  Screen::Set(platform_->width(), platform_->height());
  graphics_ = std::make_unique<Graphics>(platform_->renderer(), config_.assetDir);
  renderSystem_ = std::make_unique<RenderSystem>(*graphics_);
  audio_ = std::make_unique<AudioDevice>(config_.assetDir, config_.audio);
  scenes_.SetLoaderFactory(
      [this](const SceneAssets& assets) {
        return std::make_unique<AssetLoader>(graphics_.get(), audio_.get(), assets, config_.threads);
      },
      config_.waitForAssets);
}

bool App::LockDataDir() {
  std::string error;
  switch (DataFolderLock::Acquire(config_.dataDir, dataLock_, error)) {
    case DataFolderLock::Result::Locked:
      // The folder is ours alone: a temp file in it is from a copy killed while it saved.
      for (const char* store : {PreferenceStore::kFileName, LocalLeaderboard::kFileName})
        AtomicFile::RemoveStaleTemps(config_.dataDir / store);
      return true;
    case DataFolderLock::Result::InUse:
      startError_ = "the data folder " + config_.dataDir.string() +
                    " is in use by another running copy of the game; close it, or start this one with "
                    "--data-dir FOLDER to use another folder";
      return false;
    case DataFolderLock::Result::Failed:
      // Nothing can be saved there either; the store says so at its first save.
      Log::Line("Data folder not locked, " + error);
      return true;
  }
  return true;
}

App::~App() {
  scenes_.DestroyAll();  // components go while every subsystem they use still exists
  if (gApp == this) {
    gApp = previous_;
    ui::EventSystem::SetRunningScenes(previous_ ? &previous_->scenes_.running() : nullptr);
  }
}

App& App::Current() {
  assert(gApp && "no App alive");
  return *gApp;
}

bool App::Exists() { return gApp != nullptr; }

void App::SendPause(bool paused) {
  for (Scene* s : scenes_.running()) s->SendApplicationPause(paused);
  // What the game saved on its way to the background is on disk before the app may be killed.
  if (paused) prefs_->Flush();
}

void App::Resize(int width, int height) {
  redraw_ = true;
  if (platform_) {
    platform_->Resize(width, height);
    Screen::Set(platform_->width(), platform_->height());
  } else {
    Screen::Set(width, height);
  }
}

void App::Step(float dt) {
  scenes_.BeginFrame();  // a scene loaded from here on replaces the active one in step 5
  // 1. events
  Input::BeginFrame();
  if (platform_) {
    PlatformEvents ev;
    platform_->PollEvents(ev);
    for (int i = 0; i < ev.pauseChanges; ++i) SendPause(ev.paused[i]);
    redraw_ = redraw_ || ev.redraw;
    if (ev.quit) {
      SendPause(true);  // a phone always pauses an app before ending it
      Quit(0);
    }
    Screen::Set(platform_->width(), platform_->height());
    Screen::SetPixelsPerDp(platform_->pixelsPerDp());
  }
  if (frameStartHook_) frameStartHook_();
  if (platform_ && Input::keyDown("f11")) platform_->ToggleFullscreen();
  services_->Deliver();  // the outside services' answers, on the main thread
  // 2. time
  Time::BeginFrame(dt, dt);
  // 3. input dispatch, Start and Update
  const std::vector<Scene*>& running = scenes_.running();
  pointer_->Dispatch(running);
  for (Scene* s : running) s->StartAndUpdate();
  // 4. routines
  scheduler_.Step(Time::frameCount());
  // 5. destruction and scene changes
  for (Scene* s : scenes_.running()) s->FlushDestroyed();
  scenes_.EndFrame();
  if (!scenes_.buildError().empty()) Quit(1);  // a scene without its data can't be played
  prefs_->WritePending();
  // 6. render
  Render();
}

bool App::MustDraw() const { return redraw_ || !screenshotPath_.empty() || Input::fedThisFrame(); }

void App::Render() {
  if (!platform_) return;
  if (MustDraw()) skipper_.Invalidate();
  redraw_ = false;
  if (!skipper_.Decide(renderSystem_->RecordFrame(scenes_.running()))) return;
  renderSystem_->RenderFrame(scenes_.running());
  if (!screenshotPath_.empty()) {
    screenshotSaved_ = platform_->SaveScreenshot(screenshotPath_);  // a failure is logged with its reason
    screenshotPath_.clear();
  }
  platform_->Present();
}

int App::Run(std::uint64_t maxFrames, const std::string& finalScreenshot) {
#ifdef __EMSCRIPTEN__
  // A page runs until it is closed, one frame per animation frame.
  (void)maxFrames;
  (void)finalScreenshot;
  BrowserLoop::Run(*this);
#else
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  std::uint64_t frames = 0;
  if (!scenes_.buildError().empty()) Quit(1);
  while (!quit_ && (maxFrames == 0 || frames < maxFrames)) {
    const auto frameStart = Clock::now();
    const float realDt = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    if (!finalScreenshot.empty() && maxFrames > 0 && frames + 1 == maxFrames) RequestScreenshot(finalScreenshot);
    Step(config_.fixedDt ? *config_.fixedDt : realDt);
    ++frames;
    // 7. rest to the next frame; headless runs with a fixed step go as fast as they can
    if (config_.fixedDt && config_.video != VideoMode::Window) continue;
    const auto next = skipper_.NextFrame(frameStart, Time::targetFrameRate());
    const auto now = Clock::now();
    if (next <= now) continue;
    if (platform_ && skipper_.wakeOnEvent())
      platform_->WaitForEvent(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count()));
    else std::this_thread::sleep_until(next);
  }
  prefs_->Flush();  // the process may end right after the run
  if (!finalScreenshot.empty() && (maxFrames == 0 || frames < maxFrames))
    screenshotSaved_ = SaveScreenshot(finalScreenshot);
  // A run asked for a picture that could not be written did not do what it was asked.
  if (!finalScreenshot.empty() && !screenshotSaved_ && exitCode_ == 0) return 1;
  return exitCode_;
#endif
}

void App::Quit(int exitCode) {
  if (!quit_) exitCode_ = exitCode;
  quit_ = true;
}

bool App::SaveScreenshot(const std::string& path) {
  if (!platform_) return false;
  renderSystem_->RenderFrame(scenes_.running());
  return platform_->SaveScreenshot(path);
}

nlohmann::json App::StateSnapshot() const {
  nlohmann::json j;
  j["frame"] = Time::frameCount();
  j["time"] = Time::time();
  Scene* active = const_cast<SceneManager&>(scenes_).active();
  j["scene"] = active ? active->name() : "";
  j["screen"] = {{"width", Screen::width()}, {"height", Screen::height()}};
  j["prefs"] = prefs_->ToJson();
  if (platform_) {
    const RendererDescription& r = platform_->rendererDescription();
    j["renderer"] = {{"name", r.name}, {"software", r.software}};
  }
  j["drawnFrames"] = skipper_.drawnFrames();
  if (stateProvider_) stateProvider_(j);
  return j;
}

}  // namespace engine
