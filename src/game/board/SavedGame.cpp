#include "game/board/SavedGame.h"

#include "engine/base/ParseNumber.h"
#include "engine/base/Quote.h"

namespace octile {

namespace {

constexpr char kFieldSeparator = '+';
constexpr char kTokenEnd = '-';

// A decimal within int: digits with an optional leading minus, nothing else (no spaces, no "+").
std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  if (!engine::ParseNumber(text, value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The first full line, as "row 3" or "column 5".
std::optional<std::string> FullLine(const SavedGame& game) {
  const auto at = [&](int r, int c) { return game.cells[static_cast<std::size_t>(r) * game.cols + c]; };
  for (int r = 0; r < game.rows; ++r) {
    bool full = true;
    for (int c = 0; c < game.cols && full; ++c) full = at(r, c) > 0;
    if (full) return "row " + std::to_string(r);
  }
  for (int c = 0; c < game.cols; ++c) {
    bool full = true;
    for (int r = 0; r < game.rows && full; ++r) full = at(r, c) > 0;
    if (full) return "column " + std::to_string(c);
  }
  return std::nullopt;
}

}  // namespace

std::string SavedGame::Write() const {
  std::string text;
  for (int v : cells) {
    text += std::to_string(v);
    text += kTokenEnd;
  }
  text += kFieldSeparator;
  text += std::to_string(score);
  for (const std::optional<SavedSlot>& slot : slots) {
    text += kFieldSeparator;
    if (!slot) continue;
    text += slot->kind;
    text += kTokenEnd;
    text += std::to_string(slot->rotateTime);
  }
  return text;
}

std::optional<SavedGame> SavedGame::Read(std::string_view text, int rows, int cols, std::string& error) {
  // Fields are read by position: any past the last slot are never looked at.
  const std::vector<std::string_view> fields = Split(text, kFieldSeparator);
  const std::size_t wanted = 2 + GameDefine::rackSlots;
  if (fields.size() < wanted) {
    error = std::to_string(fields.size()) + " fields instead of " + std::to_string(wanted);
    return std::nullopt;
  }

  SavedGame saved;
  saved.rows = rows;
  saved.cols = cols;
  // Every cell token ends in "-", the last one too, so the split leaves an empty part behind.
  // Only the board's own number of tokens is read; that part and anything after them are not.
  const std::vector<std::string_view> tokens = Split(fields[0], kTokenEnd);
  const std::size_t cellCount = static_cast<std::size_t>(rows) * cols;
  const std::size_t given = tokens.back().empty() ? tokens.size() - 1 : tokens.size();
  if (given < cellCount) {
    error = std::to_string(given) + " cell tokens for " + std::to_string(cellCount) + " cells";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < cellCount; ++i) {
    const std::optional<int> v = ParseDecimal(tokens[i]);
    if (!v || *v < 0 || *v > GameDefine::colorCount) {
      error = "cell token " + std::to_string(i) + " is " + engine::Quote(tokens[i], '"');
      return std::nullopt;
    }
    saved.cells.push_back(*v);
  }
  if (const std::optional<std::string> line = FullLine(saved)) {
    error = *line + " is full";
    return std::nullopt;
  }

  const std::optional<int> score = ParseDecimal(fields[1]);
  if (!score || *score < 0) {
    error = "score " + engine::Quote(fields[1], '"');
    return std::nullopt;
  }
  saved.score = *score;

  bool anyPiece = false;
  for (std::size_t k = 0; k < saved.slots.size(); ++k) {
    const std::string_view field = fields[2 + k];
    if (field.empty()) continue;
    // The kind, then its turns; anything after a further "-" is not read.
    const std::vector<std::string_view> parts = Split(field, kTokenEnd);
    const std::optional<int> turns = parts.size() >= 2 ? ParseDecimal(parts[1]) : std::nullopt;
    if (!turns) {
      error = "rack slot " + std::to_string(k) + " is " + engine::Quote(field, '"');
      return std::nullopt;
    }
    saved.slots[k] = SavedSlot{std::string(parts[0]), *turns};
    anyPiece = true;
  }
  // The saver never stores an empty rack; restoring one would end the game at once.
  if (!anyPiece) {
    error = "no piece in the rack";
    return std::nullopt;
  }
  return saved;
}

}  // namespace octile
