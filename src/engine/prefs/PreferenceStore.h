// The preference store: keys to ints or strings, kept as prefs.json in its folder. Values change
// in memory at once; the writer replaces the file atomically after every set (on its thread, or
// once a frame on the main one), so a crash at any moment leaves the old file or a newer whole one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Json.h"

#include "engine/base/ThreadMode.h"
#include "engine/prefs/PreferenceFile.h"

namespace engine {

class PreferenceWriter;

class PreferenceStore {
 public:
  // The store holds a few short values; anything bigger is not ours (or is /dev/zero).
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  static constexpr const char* kFileName = "prefs.json";

  // Loads <folder>/prefs.json. A missing file is an empty store; a file that can't be read, is
  // not a regular file, is larger than kMaxFileBytes or is not a JSON object is moved aside to
  // prefs.json.corrupt-<UTC time> (the evidence is kept) and the store starts empty. An object
  // with some keys of another type than int or string is moved aside the same way, but keeps its
  // other keys, logs each one dropped and writes back what it kept.
  // `mode`: where the writer writes (PreferenceWriter).
  explicit PreferenceStore(std::filesystem::path folder, ThreadMode mode = kDefaultThreadMode);
  // Waits for the writer: every value set is on disk once the store is gone.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  // The default also when the key holds the other type; that is logged, once per key.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // Set in memory, then saved by the writer; a failed save is logged and the game goes on.
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  // Returns once every value set so far is on disk (or its failed save logged).
  void Flush();
  // Main-thread mode: the values set since the last write go to disk now (the app, once a frame).
  void WritePending();
  // After each write that reached the disk (PreferenceWriter::SetAfterWrite).
  void SetAfterWrite(std::function<void()> hook);

  // Every key with its value, as stored.
  nlohmann::json ToJson() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  // True when what was kept must be written back.
  bool Load();
  // `then` says what the store does next ("starting empty").
  void MoveAside(const std::string& problem, const std::string& then);
  void Set(const std::string& key, PreferenceFile::Value value);
  void Save();
  void LogWrongType(const std::string& key, const char* wanted) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  PreferenceFile::Values values_;
  // A bad file that could not be moved aside is never written over.
  bool saveBlocked_ = false;
  mutable std::set<std::string> wrongTypeLogged_;
  std::unique_ptr<PreferenceWriter> writer_;
};

}  // namespace engine
