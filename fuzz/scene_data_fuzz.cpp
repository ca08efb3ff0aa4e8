// The scene data reader and the scene builders on any text in place of one shipped data file:
// a fault is refused with a message (the scene is left empty and the run ends), never a crash.
// Input: the file's name without ".json" on the first line ("board"), then its text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "game/app/GameScenes.h"

namespace {

namespace fs = std::filesystem;

struct Workspace {
  fs::path assets;  // data/ only: without video and audio nothing else is read
  fs::path prefs;
  std::map<std::string, std::string> shipped;  // file name -> text
};

Workspace& Space() {
  static Workspace space = [] {
    Workspace w;
    std::string pattern = (fs::temp_directory_path() / "octile-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    w.assets = fs::path(pattern) / "assets";
    w.prefs = fs::path(pattern) / "prefs";
    fs::create_directories(w.assets / "data");
    fs::create_directories(w.prefs);
    for (const auto& entry : fs::directory_iterator(fs::path(OCTILE_ASSET_DIR) / "data")) {
      std::ostringstream text;
      text << std::ifstream(entry.path()).rdbuf();
      w.shipped[entry.path().filename().string()] = text.str();
    }
    return w;
  }();
  return space;
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetListener([](std::string_view) {});  // quiet: millions of runs
  Space();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos || newline == 0 || newline > 32) return 0;
  const std::string name = std::string(input.substr(0, newline)) + ".json";
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) return 0;

  Workspace& w = Space();
  fs::remove_all(w.assets / "data");
  fs::create_directories(w.assets / "data");
  for (const auto& [file, text] : w.shipped) Write(w.assets / "data" / file, text);
  Write(w.assets / "data" / name, input.substr(newline + 1));
  fs::remove(w.prefs / "prefs.json");

  engine::AppConfig config;
  config.video = engine::VideoMode::None;
  config.audio = false;
  config.seed = 1;
  config.dataDir = w.prefs;
  config.assetDir = w.assets;
  engine::App app(config);
  if (octile::RegisterScenes(app.scenes(), config.assetDir)) return 0;  // not JSON: refused at start
  app.scenes().Load(octile::kFirstScene);
  for (int i = 0; i < 3 && !app.quitRequested(); ++i) app.Step(1.0f / 60);
  app.scenes().Load("MainScene");
  for (int i = 0; i < 10 && !app.quitRequested(); ++i) app.Step(1.0f / 60);
  return 0;
}
