// Every assets/data/*.json file, loaded once when a scene is built; tuning the game is editing them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Json.h"

namespace octile {

class SceneData {
 public:
  // Null with `error` naming the file and the fault when a file is missing or malformed.
  static std::optional<SceneData> Load(const std::filesystem::path& dataDir, std::string& error);

  bool Contains(const std::string& name) const;
  // The whole document of data/<name>.json; throws std::runtime_error naming the file when there
  // is none.
  const nlohmann::json& Document(const std::string& name) const;
  // A member of a document; throws, as every read of a missing or mistyped value does.
  const nlohmann::json& At(const std::string& name, const std::string& key) const;

  // What a builder's read found wrong, naming the file and the key ("<dir>/board.json:
  // key 'numberRow' not found", "<dir>/scene.json at /frame/margin: type must be number ...").
  std::string Describe(const nlohmann::json::exception& fault) const;
  // Thrown by a builder for a value of the right type that the game can't use.
  [[noreturn]] static void Refuse(const nlohmann::json& value, const std::string& problem);

 private:
  std::filesystem::path dir_;
  // One member per file, so that a fault's path starts with the file's name.
  nlohmann::json documents_ = nlohmann::json::object();
};

}  // namespace octile
