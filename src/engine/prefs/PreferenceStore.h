// The preference store: keys to ints or strings, kept as prefs.json in its folder and written
// through on every set by atomic replace, so a crash at any moment leaves the old file or the new.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

class PreferenceStore {
 public:
  // The store holds a few short values; anything bigger is not ours (or is /dev/zero).
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // Loads <folder>/prefs.json. A missing file is an empty store; a file that can't be read, is
  // not a regular file, is larger than kMaxFileBytes or holds anything but an object of ints and
  // strings is moved aside to
  // prefs.json.corrupt-<UTC time> (the evidence is kept) and the store starts empty.
  explicit PreferenceStore(std::filesystem::path folder);

  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  // The default also when the key holds the other type.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // Set in memory, then saved; a failed save is logged and the game goes on.
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);

  // Every key with its value, as stored.
  nlohmann::json ToJson() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void MoveAside(const std::string& problem);
  void Set(const std::string& key, Value value);
  void Save();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  // A bad file that could not be moved aside is never written over.
  bool saveBlocked_ = false;
};

}  // namespace engine
