// The shared store of colour themes, loaded on first use from the data asset "Data/Data"
// (data/Data.json under the asset folder) and kept for the rest of the run.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "game/presentation/UnitListColor.h"

namespace octile {

class DataSource {
 public:
  static constexpr std::string_view InstancePath = "Data/Data";

  std::vector<UnitListColor> listUnitColor;

  // The cached store; null (logged) while the asset is missing or malformed, tried again at the
  // next call.
  static const DataSource* Instance();
  // The file a resource path names: its folder is the asset folder's data folder.
  static std::filesystem::path FileOf(const std::filesystem::path& assetDir, std::string_view resourcePath);
  // Null with `error` set when the file is missing or malformed.
  static std::unique_ptr<DataSource> Load(const std::filesystem::path& file, std::string& error);
  // Forgets the cached store (a new app, tests).
  static void Unload();
};

}  // namespace octile
