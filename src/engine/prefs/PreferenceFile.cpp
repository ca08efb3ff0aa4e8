#include "engine/prefs/PreferenceFile.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "engine/base/Json.h"

namespace engine::PreferenceFile {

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

ReadResult Read(std::string_view bytes) {
  const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
  if (j.is_discarded()) return {{}, {}, "is not valid JSON"};
  if (!j.is_object()) return {{}, {}, "is not a JSON object"};
  ReadResult result;
  for (const auto& [key, v] : j.items()) {
    if (const std::optional<int> i = AsInt(v)) {
      result.values[key] = *i;
    } else if (v.is_string()) {
      result.values[key] = v.get<std::string>();
    } else {
      result.dropped.push_back(key);
    }
  }
  return result;
}

std::string Write(const Values& values) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&j, &entry](const auto& v) { j[entry.first] = v; }, entry.second);
  // Bytes that are not UTF-8 are replaced rather than thrown over: saving never stops the game.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::PreferenceFile
