/*
 * Holds the preferences in one in-memory map that the constructor fills from disk and the getters
 * answer from. Every set changes the map, then serialises the whole of it and submits the bytes to
 * the writer, so a submission carries the complete state and not a single change. A file that
 * reads badly is renamed aside first; if that fails there is no writer, and changes last only as
 * long as this object.
 */
#include "engine/prefs/PreferenceStore.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Quote.h"
#include "engine/base/RegularFile.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PreferenceWriter.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path folder, ThreadMode mode)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {
  // Loading precedes the writer because a failed move aside sets saveBlocked_. Returning with
  // writer_ null is what keeps the bad file from being overwritten later.
  const bool writeBack = Load();
  if (saveBlocked_) return;
  writer_ = std::make_unique<PreferenceWriter>(file_, mode);
  if (writeBack) Save();
}

PreferenceStore::~PreferenceStore() = default;

// True only when kept values must be written back. For {"best": 120, "x": 1.5}, best stays, x is
// dropped, the file is renamed aside, and the constructor's Save puts a new one holding best alone
// in its place.
bool PreferenceStore::Load() {
  const RegularFile::ReadResult file = RegularFile::Read(file_, kMaxFileBytes);
  switch (file.status) {
    case RegularFile::ReadStatus::Missing: return false;  // no file yet: a fresh install
    case RegularFile::ReadStatus::Ok: break;
    case RegularFile::ReadStatus::NotRegular:
    case RegularFile::ReadStatus::TooLarge:
    case RegularFile::ReadStatus::Failed:
      MoveAside("cannot be read (" + file.error + ")", "starting empty");
      return false;
  }
  PreferenceFile::ReadResult read = PreferenceFile::Read(file.bytes);
  if (!read.error.empty()) {
    MoveAside(read.error, "starting empty");
    return false;
  }
  values_ = std::move(read.values);
  if (read.dropped.empty()) return false;
  // One foreign value costs that key alone: the best score and the saved game stay.
  for (const std::string& key : read.dropped)
    Log::Line("Preferences: dropped " + Quote(key, '"') + ", neither an int nor a string");
  MoveAside("holds values of a foreign type", "keeping the other keys");
  return true;
}

void PreferenceStore::MoveAside(const std::string& problem, const std::string& then) {
  const std::filesystem::path aside = AtomicFile::MoveAside(file_);
  if (aside.empty()) {
    saveBlocked_ = true;
    Log::Error("Preferences: " + file_.string() + " " + problem + " and cannot be moved aside (" +
               std::strerror(errno) + "); " + then + " and saving nothing this run");
    return;
  }
  Log::Line("Preferences: " + file_.string() + " " + problem + "; moved aside to " + aside.string() + ", " + then);
}

void PreferenceStore::LogWrongType(const std::string& key, const char* wanted) const {
  // insert reports false for a key already in the set, so a getter called repeatedly logs that key
  // once.
  if (!wrongTypeLogged_.insert(key).second) return;
  Log::Line("Preferences: " + Quote(key, '"') + " is not " + wanted + "; its default is used");
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Nothing is converted: a stored string "12" yields the default here, and the stored value stays
  // as it was.
  if (!std::holds_alternative<int>(it->second)) {
    LogWrongType(key, "an int");
    return defaultValue;
  }
  return std::get<int>(it->second);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (!std::holds_alternative<std::string>(it->second)) {
    LogWrongType(key, "a string");
    return defaultValue;
  }
  return std::get<std::string>(it->second);
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PreferenceStore::Set(const std::string& key, PreferenceFile::Value value) {
  // Replaces the type along with the value, so SetInt on a key holding a string makes it an int.
  values_[key] = std::move(value);
  Save();
}

void PreferenceStore::Flush() {
  if (writer_) writer_->Flush();
}

void PreferenceStore::WritePending() {
  if (writer_) writer_->WritePending();
}

void PreferenceStore::SetAfterWrite(std::function<void()> hook) {
  // Without a writer the hook is discarded and never runs.
  if (writer_) writer_->SetAfterWrite(std::move(hook));
}

nlohmann::json PreferenceStore::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&j, &entry](const auto& v) { j[entry.first] = v; }, entry.second);
  return j;
}

void PreferenceStore::Save() {
  if (!writer_) {
    Log::Line("Preferences: not saved, " + file_.string() + " is a bad file that could not be moved aside");
    return;
  }
  writer_->Submit(PreferenceFile::Write(values_));
}

}  // namespace engine
