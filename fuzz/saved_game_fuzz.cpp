// The saved game's reader on any text: it never crashes, every refusal says why in a short
// message, and what it accepts is a game the board can hold that writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<octile::SavedGame> game = octile::SavedGame::Read(text, 8, 8, error);
  if (!game) {
    if (error.empty() || error.size() > 200) __builtin_trap();
    return 0;
  }
  if (game->cells.size() != 64 || game->score < 0) __builtin_trap();
  for (int v : game->cells)
    if (v < 0 || v > octile::GameDefine::colorCount) __builtin_trap();
  std::string again;
  const std::optional<octile::SavedGame> back = octile::SavedGame::Read(game->Write(), 8, 8, again);
  if (!back || !(*back == *game)) __builtin_trap();
  return 0;
}
