#include "engine/prefs/PreferenceStore.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

void PreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
  return std::get<std::string>(it->second);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

}  // namespace engine
