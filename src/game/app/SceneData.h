// Every assets/data/*.json file, loaded once when a scene is built; tuning the game is editing them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace octile {

class SceneData {
 public:
  // Null with `error` naming the file and the fault when a file is missing or malformed.
  static std::optional<SceneData> Load(const std::filesystem::path& dataDir, std::string& error);

  // The whole document of data/<name>.json; an empty object when there is none.
  const nlohmann::json& Document(const std::string& name) const;
  // A member of a document; asserts when a shipped file lacks it (a build fault, not a user one).
  const nlohmann::json& At(const std::string& name, const std::string& key) const;

 private:
  std::map<std::string, nlohmann::json> documents_;
};

}  // namespace octile
