// The preference store: keys to ints or strings, kept as prefs.json. (Being built.)
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path folder);
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace engine
