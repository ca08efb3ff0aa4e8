// libFuzzer target: the local leaderboard's file. Any bytes give a ranked board or a fresh one
// (the file moved aside), never a crash; an accepted board survives a save and a reload.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/LocalLeaderboard.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "octile-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

void CheckRanked(const std::vector<engine::LeaderboardEntry>& entries) {
  if (entries.size() > engine::LocalLeaderboard::kMaxEntries) std::abort();
  for (std::size_t i = 1; i < entries.size(); ++i)
    if (entries[i - 1].score < entries[i].score) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = Folder() / engine::LocalLeaderboard::kFileName;
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::LocalLeaderboard board(file);
  const std::vector<engine::LeaderboardEntry> first = board.Entries("top");
  CheckRanked(first);
  if (!fs::exists(file)) {
    if (!first.empty()) std::abort();  // a rejected file leaves nothing of itself
    return 0;
  }
  std::string error;
  if (!board.Add("top", {7, "fuzz", "2026-01-01"}, error)) std::abort();
  const std::vector<engine::LeaderboardEntry> saved = board.Entries("top");
  CheckRanked(saved);
  engine::LocalLeaderboard reloaded(file);
  if (reloaded.Entries("top") != saved) std::abort();
  return 0;
}
