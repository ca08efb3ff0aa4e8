/*
 * Reads the colour themes from a JSON file and keeps them in one process-wide pointer. Instance
 * fills that pointer on demand through FileOf and Load, and Unload empties it.
 */
#include "game/presentation/DataSource.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace octile {

namespace {
std::unique_ptr<DataSource>& Cached() {
  static std::unique_ptr<DataSource> cached;
  return cached;
}
}  // namespace

std::filesystem::path DataSource::FileOf(const std::filesystem::path& assetDir, std::string_view resourcePath) {
  const std::filesystem::path resource(resourcePath);
  // Only the last part of the resource path counts: "Data/Data" becomes data/Data.json under
  // assetDir.
  return assetDir / "data" / resource.filename().concat(".json");
}

std::unique_ptr<DataSource> DataSource::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot open " + file.string();
    return nullptr;
  }
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    auto store = std::make_unique<DataSource>();
    // A missing key or a wrong type throws, and the catch below turns that into the error text.
    store->listUnitColor = doc.at("listUnitColor").get<std::vector<UnitListColor>>();
    return store;
  } catch (const std::exception& e) {
    error = file.string() + ": " + e.what();
    return nullptr;
  }
}

const DataSource* DataSource::Instance() {
  std::unique_ptr<DataSource>& cached = Cached();
  // Without a running app there is no asset folder to ask for, so the result is null with nothing
  // logged.
  if (!cached && engine::App::Exists()) {
    std::string error;
    cached = Load(FileOf(engine::App::Current().config().assetDir, InstancePath), error);
    if (!cached) engine::Log::Line("DataSource: " + error);
  }
  return cached.get();
}

// Pointers that Instance returned earlier become invalid here.
void DataSource::Unload() { Cached().reset(); }

}  // namespace octile
