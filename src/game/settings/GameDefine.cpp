/*
 * Looks the line bonus up by count: 3 lines give 60, 8 or more give 1000.
 */
#include "game/settings/GameDefine.h"

#include <array>

namespace octile {

int GameDefine::GetScore(int lines) {
  static constexpr std::array<int, 8> kBonus = {0, 10, 30, 60, 100, 150, 250, 500};
  if (lines >= 0 && lines < static_cast<int>(kBonus.size())) return kBonus[lines];
  return 1000;
}

}  // namespace octile
