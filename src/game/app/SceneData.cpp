#include "game/app/SceneData.h"

#include <cassert>
#include <fstream>

namespace octile {

std::optional<SceneData> SceneData::Load(const std::filesystem::path& dataDir, std::string& error) {
  SceneData data;
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) {
    error = "the game's data folder " + dataDir.string() + " is missing";
    return std::nullopt;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
      error = entry.path().string() + " is not valid JSON";
      return std::nullopt;
    }
    data.documents_[entry.path().stem().string()] = std::move(doc);
  }
  return data;
}

const nlohmann::json& SceneData::Document(const std::string& name) const {
  static const nlohmann::json empty = nlohmann::json::object();
  auto it = documents_.find(name);
  return it == documents_.end() ? empty : it->second;
}

const nlohmann::json& SceneData::At(const std::string& name, const std::string& key) const {
  const nlohmann::json& doc = Document(name);
  assert(doc.contains(key) && "a shipped data file lacks a field the scene needs");
  return doc.at(key);
}

}  // namespace octile
