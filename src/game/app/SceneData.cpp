#include "game/app/SceneData.h"

#include <stdexcept>

#include "engine/base/RegularFile.h"

namespace octile {

namespace {
// The largest data file is a few kilobytes; anything near this is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
}  // namespace

std::optional<SceneData> SceneData::Load(const std::filesystem::path& dataDir, std::string& error) {
  SceneData data;
  data.dir_ = dataDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) {
    error = "the game's data folder " + dataDir.string() + " is missing";
    return std::nullopt;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<std::string> bytes = engine::RegularFile::ReadAsset(entry.path(), kMaxFileBytes, error);
    if (!bytes) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, false);
    if (doc.is_discarded()) {
      error = entry.path().string() + " is not valid JSON";
      return std::nullopt;
    }
    data.documents_[entry.path().stem().string()] = std::move(doc);
  }
  return data;
}

bool SceneData::Contains(const std::string& name) const { return documents_.contains(name); }

const nlohmann::json& SceneData::Document(const std::string& name) const {
  auto it = documents_.find(name);
  // Read as empty, a missing file would pass for one with nothing in it: no sound table was a
  // silent game.
  if (it == documents_.end()) throw std::runtime_error((dir_ / (name + ".json")).string() + " is missing");
  return *it;
}

const nlohmann::json& SceneData::At(const std::string& name, const std::string& key) const {
  return Document(name).at(key);
}

std::string SceneData::Describe(const nlohmann::json::exception& fault) const {
  // "[json.exception.<kind>.<id>] (/<file>/<path>) <message>": the path is there because
  // JSON_DIAGNOSTICS is on, and starts with the file because each file is one member.
  std::string what = fault.what();
  const std::size_t open = what.find("] (/");
  const std::size_t close = what.find(") ", open);
  if (open == std::string::npos || close == std::string::npos) return dir_.string() + ": " + what;
  const std::string path = what.substr(open + 4, close - open - 4);
  const std::string message = what.substr(close + 2);
  const std::size_t slash = path.find('/');
  const std::string file = (dir_ / (path.substr(0, slash) + ".json")).string();
  if (slash == std::string::npos) return file + ": " + message;
  return file + " at " + path.substr(slash) + ": " + message;
}

void SceneData::Refuse(const nlohmann::json& value, const std::string& problem) {
  throw nlohmann::json::other_error::create(501, problem, &value);
}

}  // namespace octile
