#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include "engine/app/Log.h"

namespace engine {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string Errno() { return std::strerror(errno); }

// The whole file, or nullopt with `error` set (a missing file leaves `error` empty).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error) {
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    if (errno != ENOENT && errno != ENOTDIR) error = Errno();
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) text.append(buffer, n);
  if (std::ferror(f.get())) {
    error = Errno();
    return std::nullopt;
  }
  return text;
}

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

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

// Writes `text` to a temporary file beside `target`, flushes it to disk and renames it over
// `target`, then syncs the folder so the rename itself survives a power cut. On failure, what
// went wrong, for the log.
std::optional<std::string> ReplaceAtomically(const std::filesystem::path& target, const std::string& text) {
  std::filesystem::path temp = target;
  temp += ".tmp";
  auto fail = [&temp](const std::string& what) {
    const std::string why = "not saved, cannot " + what + ": " + Errno();
    std::remove(temp.c_str());
    return why;
  };
  FilePtr f(std::fopen(temp.c_str(), "wb"));
  if (!f) return "not saved, cannot create " + temp.string() + ": " + Errno();
  if (std::fwrite(text.data(), 1, text.size(), f.get()) != text.size() || std::fflush(f.get()) != 0 ||
      fsync(fileno(f.get())) != 0)
    return fail("write " + temp.string());
  if (std::fclose(f.release()) != 0) return fail("close " + temp.string());
  if (std::rename(temp.c_str(), target.c_str()) != 0) return fail("rename " + temp.string() + " to " + target.string());
  const int dir = open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  const bool synced = dir >= 0 && fsync(dir) == 0;
  const std::string why = synced ? "" : Errno();
  if (dir >= 0) close(dir);
  if (!synced) return "saved, but the folder " + target.parent_path().string() + " cannot be synced: " + why;
  return std::nullopt;
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "prefs.json") {
  Load();
}

void PreferenceStore::Load() {
  std::string error;
  const std::optional<std::string> text = ReadFile(file_, error);
  if (!text) {
    if (!error.empty()) MoveAside("cannot be read (" + error + ")");
    return;  // no file yet: a fresh install
  }
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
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
  const std::string base = file_.string() + ".corrupt-" + UtcStamp();
  std::string aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    saveBlocked_ = true;
    Log::Line("Preferences: " + file_.string() + " " + problem + " and cannot be moved aside (" + ec.message() +
              "); starting empty and saving nothing this run");
    return;
  }
  Log::Line("Preferences: " + file_.string() + " " + problem + "; moved aside to " + aside + ", starting empty");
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
  for (const auto& [key, value] : values_) std::visit([&j, &name = key](const auto& v) { j[name] = v; }, value);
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
  if (const auto error = ReplaceAtomically(file_, text)) Log::Line("Preferences: " + *error);
}

}  // namespace engine
