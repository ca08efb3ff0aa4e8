/*
 * Instance hands out one shared store: on a miss, FileOf turns the resource path into a file, Load
 * parses it, and the result is kept until Unload.
 */
#include "game/presentation/DataSource.h"

#include <stdexcept>
#include <string>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"

namespace octile {

namespace {
// The colour table is a few kilobytes.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

std::unique_ptr<DataSource>& Cached() {
  static std::unique_ptr<DataSource> cached;
  return cached;
}
}  // namespace

std::filesystem::path DataSource::FileOf(const std::filesystem::path& assetDir, std::string_view resourcePath) {
  const std::filesystem::path resource(resourcePath);
  // Only the last path component is used, so "Data/Data" under assets gives assets/data/Data.json.
  return assetDir / "data" / resource.filename().concat(".json");
}

std::unique_ptr<DataSource> DataSource::Load(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> bytes = engine::RegularFile::ReadAsset(file, kMaxFileBytes, error);
  if (!bytes) return nullptr;
  try {
    const nlohmann::json doc = nlohmann::json::parse(*bytes);
    auto store = std::make_unique<DataSource>();
    // A missing key or wrong type throws here and ends in the same catch as a syntax error, so no
    // half-filled store is returned.
    store->listUnitColor = doc.at("listUnitColor").get<std::vector<UnitListColor>>();
    return store;
  } catch (const std::exception& e) {
    error = file.string() + ": " + e.what();
    return nullptr;
  }
}

const DataSource* DataSource::Instance() {
  std::unique_ptr<DataSource>& cached = Cached();
  // Without an app there is no asset folder to ask for, so the result is null and nothing is
  // logged.
  if (!cached && engine::App::Exists()) {
    std::string error;
    cached = Load(FileOf(engine::App::Current().config().assetDir, InstancePath), error);
    if (!cached) engine::Log::Line("DataSource: " + error);
  }
  return cached.get();
}

// Pointers obtained from Instance before this call must not be used after it.
void DataSource::Unload() { Cached().reset(); }

}  // namespace octile
