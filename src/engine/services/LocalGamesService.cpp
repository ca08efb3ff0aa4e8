/*
 * Signs the local player in, files scores under that name and hands the ranked list to the view.
 * The answer to Authenticate must have been delivered before the other calls have an effect; until
 * then a report answers false and a show does nothing. A report writes to the leaderboard at once,
 * and just its answer goes through the queue.
 */
#include "engine/services/LocalGamesService.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/services/LeaderboardView.h"
#include "engine/services/ServiceContext.h"

namespace engine {

namespace {
constexpr std::size_t kMaxNameBytes = 24;
}

LocalGamesService::LocalGamesService(ServiceContext& context, const std::filesystem::path& dataDir, std::string player)
    : context_(context), leaderboard_(dataDir / LocalLeaderboard::kFileName), player_(std::move(player)) {}

LocalGamesService::~LocalGamesService() { context_.queue.Cancel(this); }

std::string LocalGamesService::LocalPlayerName() {
  std::string name;
  // getpwuid gives null when the user has no entry; USER is the fallback, and DisplayName turns an
  // empty result into "Player".
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) name = pw->pw_name;
  if (name.empty())
    if (const char* user = std::getenv("USER")) name = user;
  return DisplayName(name);
}

std::string LocalGamesService::DisplayName(std::string_view raw) {
  std::string shown;
  for (std::size_t i = 0; i < raw.size();) {
    const auto lead = static_cast<unsigned char>(raw[i]);
    // The lead byte tells the character's length: 0xC3 & 0xE0 is 0xC0, so 0xC3 0xA9 is taken as 2
    // bytes in one step.
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    // A name cut off inside a character must not be read past its end.
    length = std::min(length, raw.size() - i);
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7f);
    if (!control) {
      // Stops before a character that would not fit whole: with 23 bytes taken, a 2-byte one would
      // make 25.
      if (shown.size() + length > kMaxNameBytes) break;
      shown.append(raw.substr(i, length));
    }
    i += length;
  }
  return shown.empty() ? "Player" : shown;
}

std::string LocalGamesService::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

void LocalGamesService::Answer(std::function<void(bool)> done, bool success) {
  if (done) context_.queue.Post(this, [done = std::move(done), success] { done(success); });
}

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  // Signed in when the answer arrives, as with a remote service.
  context_.queue.Post(this, [this, done = std::move(done)] {
    authenticated_ = true;
    if (done) done(true);
  });
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> done) {
  if (!authenticated_) return Answer(std::move(done), false);
  std::string error;
  const bool saved = leaderboard_.Add(leaderboardId, {score, player_, Today()}, error);
  if (!saved) Log::Line("Leaderboard: score " + std::to_string(score) + " not saved, " + error);
  Answer(std::move(done), saved);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
  if (!authenticated_ || !context_.leaderboardView) return;
  context_.leaderboardView->ShowLeaderboard(leaderboard_.Entries(leaderboardId), player_);
}

}  // namespace engine
