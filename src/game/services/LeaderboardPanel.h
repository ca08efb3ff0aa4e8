// The local games service's leaderboard screen: rank, score, player and date of the ten best, the
// signed-in player's lines highlighted; closed by its button or the back key. One instance per
// application, kept across scene loads; it lends itself to the games service while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/app/SingleInstance.h"
#include "engine/services/LeaderboardView.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace octile {

class LeaderboardPanel : public engine::SingleInstance<LeaderboardPanel>, public engine::LeaderboardView {
 public:
  struct Row {
    engine::GameObject* root = nullptr;
    engine::ui::Image* back = nullptr;
    engine::ui::Text* rank = nullptr;
    engine::ui::Text* score = nullptr;
    engine::ui::Text* player = nullptr;
    engine::ui::Text* date = nullptr;
  };

  static constexpr std::size_t kNameChars = 12;  // what a line has room for

  // `name` cut to `chars` characters (UTF-8), "..." marking a cut.
  static std::string ShortName(const std::string& name, std::size_t chars);

  // Scene references: the panel under this canvas (hidden), one row per place, the caption naming the player, the line
  // shown when there is no score yet, the close button; the row backs of others and of the player.
  engine::GameObject* panel = nullptr;
  std::vector<Row> rows;
  engine::ui::Text* playerText = nullptr;
  engine::ui::Text* emptyText = nullptr;
  engine::GameObject* closeButton = nullptr;
  const engine::Sprite* rowSprite = nullptr;
  const engine::Sprite* playerRowSprite = nullptr;

  void ShowLeaderboard(const std::vector<engine::LeaderboardEntry>& entries, const std::string& player) override;
  bool IsShown() const;
  void Close();

 private:
  void OnInstanceAwake() override;
  void OnInstanceDestroy() override;
};

}  // namespace octile
