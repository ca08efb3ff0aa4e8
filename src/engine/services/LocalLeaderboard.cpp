/*
 * Keeps ranked score lists in memory by leaderboard id and mirrors them to one JSON file. Entries
 * and Add both call Load first, which reads the file once and then leaves memory as the authority.
 * Add ranks the new entry and has Save write every board out again. A file that fails any check
 * goes through Reject, which empties the boards and may block saving for the object's lifetime.
 */
#include "engine/services/LocalLeaderboard.h"

#include <algorithm>
#include <optional>

#include "engine/base/Json.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

namespace {
constexpr int kVersion = 1;

std::optional<LeaderboardEntry> ParseEntry(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto score = j.find("score"), player = j.find("player"), date = j.find("date");
  // A score written as 12.0 or "12" fails here, since only JSON integers count as whole.
  if (score == j.end() || !score->is_number_integer() || player == j.end() || !player->is_string() || date == j.end() ||
      !date->is_string())
    return std::nullopt;
  return LeaderboardEntry{score->get<std::int64_t>(), player->get<std::string>(), date->get<std::string>()};
}

// Stable: of equal scores the one made first stays first.
void Rank(std::vector<LeaderboardEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
  // With ten kept scores ending in 50, a new 50 sorts after the old one, lands eleventh and is
  // cut.
  if (entries.size() > LocalLeaderboard::kMaxEntries) entries.resize(LocalLeaderboard::kMaxEntries);
}
}  // namespace

const std::vector<LeaderboardEntry>& LocalLeaderboard::Entries(const std::string& leaderboardId) {
  Load();
  // An unknown id gains an empty board here, which the next Save writes as an empty list.
  return boards_[leaderboardId];
}

bool LocalLeaderboard::Add(const std::string& leaderboardId, const LeaderboardEntry& entry, std::string& error) {
  Load();
  std::vector<LeaderboardEntry>& entries = boards_[leaderboardId];
  const bool known = std::any_of(entries.begin(), entries.end(), [&entry](const LeaderboardEntry& e) {
    return e.player == entry.player && e.score == entry.score;
  });
  // The date takes no part in the match, so a repeat leaves the first date and the file untouched.
  if (known) return true;
  entries.push_back(entry);
  Rank(entries);
  return Save(error);
}

void LocalLeaderboard::Load() {
  if (loaded_) return;
  // Set before reading, so a missing or rejected file is not read again on the next call.
  loaded_ = true;
  const RegularFile::ReadResult read = RegularFile::Read(file_, kMaxFileBytes);
  switch (read.status) {
    case RegularFile::ReadStatus::Missing: return;  // nothing reported yet
    case RegularFile::ReadStatus::Ok: break;
    default: return Reject("cannot be read (" + read.error + ")");
  }
  // With exceptions off, malformed text, an empty file included, yields a discarded value instead
  // of a throw.
  const nlohmann::json j = nlohmann::json::parse(read.bytes, nullptr, false);
  if (j.is_discarded()) return Reject("is not valid JSON");
  const auto version = j.is_object() ? j.find("version") : j.end();
  const auto boards = j.is_object() ? j.find("leaderboards") : j.end();
  // Compared as JSON: a version of another type is no match (reading it as an int threw).
  if (version == j.end() || *version != kVersion || boards == j.end() || !boards->is_object())
    return Reject("is not a leaderboard file of version " + std::to_string(kVersion));
  for (const auto& [id, list] : boards->items()) {
    if (!list.is_array()) return Reject("holds leaderboard \"" + id + "\" that is not a list");
    std::vector<LeaderboardEntry>& entries = boards_[id];
    for (const nlohmann::json& e : list) {
      const std::optional<LeaderboardEntry> entry = ParseEntry(e);
      if (!entry) return Reject("holds an entry of \"" + id + "\" without a whole score, a player and a date");
      entries.push_back(*entry);
    }
    // The file's order and length are not relied on: its lists are sorted and cut like new
    // entries.
    Rank(entries);
  }
}

void LocalLeaderboard::Reject(const std::string& problem) {
  // Load may have filled some boards before meeting the bad part; none of them is kept.
  boards_.clear();
  const std::filesystem::path aside = AtomicFile::MoveAside(file_);
  if (aside.empty()) {
    saveBlocked_ = true;
    Log::Line("Leaderboard: " + file_.string() + " " + problem +
              " and cannot be moved aside; starting empty and saving nothing this run");
    return;
  }
  Log::Line("Leaderboard: " + file_.string() + " " + problem + "; moved aside to " + aside.string() +
            ", starting a fresh one");
}

bool LocalLeaderboard::Save(std::string& error) const {
  // Entries added while blocked still rank in memory, but Add returns false for them.
  if (saveBlocked_) {
    error = file_.string() + " is a bad file that could not be moved aside";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  nlohmann::json boards = nlohmann::json::object();
  for (const auto& [id, entries] : boards_) {
    nlohmann::json list = nlohmann::json::array();
    for (const LeaderboardEntry& e : entries)
      list.push_back({{"score", e.score}, {"player", e.player}, {"date", e.date}});
    boards[id] = std::move(list);
  }
  const nlohmann::json j = {{"version", kVersion}, {"leaderboards", std::move(boards)}};
  // Bytes that are not UTF-8 (an odd user name) are replaced rather than thrown over.
  return AtomicFile::Write(file_, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), error);
}

}  // namespace engine
