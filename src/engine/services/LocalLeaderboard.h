// The local games service's leaderboards: the ten best scores of each, with who made them and
// when, kept in one JSON file written by atomic replace. A torn or corrupt file is moved aside
// (the evidence is kept) and a fresh one started.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.h"

namespace engine {

class LocalLeaderboard {
 public:
  static constexpr std::size_t kMaxEntries = 10;
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  static constexpr const char* kFileName = "leaderboard.json";  // in the data folder

  explicit LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}

  // Best first; ties in the order they were made.
  const std::vector<LeaderboardEntry>& Entries(const std::string& leaderboardId);
  // Ranks the entry and saves. A player's score already on the board is kept once, with its
  // first date; one below the ten best is not kept. False with `error` when it cannot be saved.
  bool Add(const std::string& leaderboardId, const LeaderboardEntry& entry, std::string& error);

 private:
  void Load();
  void Reject(const std::string& problem);
  bool Save(std::string& error) const;

  std::filesystem::path file_;
  std::map<std::string, std::vector<LeaderboardEntry>> boards_;
  bool loaded_ = false;
  // A bad file that could not be moved aside is never written over.
  bool saveBlocked_ = false;
};

}  // namespace engine
