#include "engine/prefs/PreferenceStore.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "engine/app/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

namespace {
// Whole JSON ints only: a float, a bool or an integer past int's range is not an int here.
std::optional<int> AsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
  } else if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "prefs.json") {
  Load();
}

void PreferenceStore::Load() {
  AtomicFile::ReadResult file = AtomicFile::Read(file_, kMaxFileBytes);
  switch (file.status) {
    case AtomicFile::ReadStatus::Missing: return;  // no file yet: a fresh install
    case AtomicFile::ReadStatus::Ok: break;
    case AtomicFile::ReadStatus::NotRegular:
    case AtomicFile::ReadStatus::TooLarge:
    case AtomicFile::ReadStatus::Failed: return MoveAside("cannot be read (" + file.error + ")");
  }
  const nlohmann::json j = nlohmann::json::parse(file.bytes, nullptr, false);
  if (j.is_discarded()) return MoveAside("is not valid JSON");
  if (!j.is_object()) return MoveAside("is not a JSON object");
  for (const auto& [key, v] : j.items()) {
    if (const std::optional<int> i = AsInt(v)) {
      values_[key] = *i;
    } else if (v.is_string()) {
      values_[key] = v.get<std::string>();
    } else {
      values_.clear();
      return MoveAside("holds \"" + key + "\" that is neither an int nor a string");
    }
  }
}

void PreferenceStore::MoveAside(const std::string& problem) {
  const std::filesystem::path aside = AtomicFile::MoveAside(file_);
  if (aside.empty()) {
    saveBlocked_ = true;
    Log::Line("Preferences: " + file_.string() + " " + problem + " and cannot be moved aside (" +
              std::strerror(errno) + "); starting empty and saving nothing this run");
    return;
  }
  Log::Line("Preferences: " + file_.string() + " " + problem + "; moved aside to " + aside.string() +
            ", starting empty");
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
  return std::get<std::string>(it->second);
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PreferenceStore::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  Save();
}

nlohmann::json PreferenceStore::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values_) std::visit([&j, &key](const auto& v) { j[key] = v; }, value);
  return j;
}

void PreferenceStore::Save() {
  if (saveBlocked_) {
    Log::Line("Preferences: not saved, " + file_.string() + " is a bad file that could not be moved aside");
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    Log::Line("Preferences: not saved, cannot create the folder " + folder_.string() + ": " + ec.message());
    return;
  }
  // Bytes that are not UTF-8 are replaced rather than thrown over: saving never stops the game.
  const std::string text = ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!AtomicFile::Write(file_, text, error)) Log::Line("Preferences: not saved, " + error);
}

}  // namespace engine
