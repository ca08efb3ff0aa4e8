/*
 * Fills a fixed set of rows from the entries it is given and then opens the panel; it is
 * registered as the services' leaderboard view from awake to destroy. Ranks are simply positions
 * in the list, so the entries must arrive in order.
 */
#include "game/services/LeaderboardPanel.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace octile {

void LeaderboardPanel::OnInstanceAwake() { engine::App::Current().services().SetLeaderboardView(this); }

void LeaderboardPanel::OnInstanceDestroy() { engine::App::Current().services().SetLeaderboardView(nullptr); }

void LeaderboardPanel::ShowLeaderboard(const std::vector<engine::LeaderboardEntry>& entries,
                                       const std::string& player) {
  // With 3 entries and 10 rows, the first 3 rows are filled and 7 switched off; entries beyond the
  // last row are left out.
  const std::size_t shown = std::min(entries.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    row.root->SetActive(i < shown);
    if (i >= shown) continue;
    const engine::LeaderboardEntry& e = entries[i];
    // Compares the full names, as two different players could share a shortened one.
    row.back->SetSprite(e.player == player ? playerRowSprite : rowSprite);
    row.rank->SetText(std::to_string(i + 1));
    row.score->SetText(std::to_string(e.score));
    row.player->SetText(ShortName(e.player, kNameChars));
    row.date->SetText(e.date);
  }
  emptyText->gameObject().SetActive(shown == 0);
  playerText->SetText(player);
  panel->SetActive(true);
}

std::string LeaderboardPanel::ShortName(const std::string& name, std::size_t chars) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // Cuts where the first character over the limit starts: for 3 characters "abcd" gives "abc..."
    // and "abc" comes back whole. The dots are added on top of the limit.
    if (count++ == chars) return name.substr(0, i) + "...";
  }
  return name;
}

bool LeaderboardPanel::IsShown() const { return panel->activeSelf(); }

void LeaderboardPanel::Close() { panel->SetActive(false); }

}  // namespace octile
