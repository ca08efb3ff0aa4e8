/*
 * Reads a board and its pieces from snapshot JSON and works out placements on a flat, row-by-row
 * grid of booleans. Fits and Place shift a piece the same way, so a position tested by one covers
 * the same cells in the other. Place checks neither bounds nor overlap, so a position has to pass
 * Fits first.
 */
#include "game/play/BoardModel.h"

#include <algorithm>

namespace octile::play {

BoardModel::BoardModel(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols), false) {}

BoardModel BoardModel::FromSnapshot(const nlohmann::json& board) {
  BoardModel model(board.at("rows").get<int>(), board.at("cols").get<int>());
  const nlohmann::json& cells = board.at("cells");
  // Zero and above count as occupied and negative values as empty; which value a cell held is
  // dropped.
  for (int r = 0; r < model.rows_; ++r)
    for (int c = 0; c < model.cols_; ++c) model.Set(r, c, cells.at(r).at(c).get<int>() >= 0);
  return model;
}

BoardModel::Offsets BoardModel::OffsetsOf(const nlohmann::json& slot) {
  Offsets piece;
  for (const nlohmann::json& cell : slot.at("offsets"))
    piece.emplace_back(cell.at(0).get<int>(), cell.at(1).get<int>());
  return piece;
}

int BoardModel::Count() const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), true)); }

bool BoardModel::Fits(const Offsets& piece, int row, int col) const {
  if (piece.empty()) return false;
  // Subtracting the first offset moves that cell onto (row, col): offsets (1,0) and (1,1) placed
  // at row 3, column 2 cover (3,2) and (3,3).
  const auto [r0, c0] = piece.front();
  return std::all_of(piece.begin(), piece.end(), [&](const std::pair<int, int>& cell) {
    const int r = row + cell.first - r0;
    const int c = col + cell.second - c0;
    // The bounds come first because Occupied does not check them: column -1 would index the last
    // cell of the row before.
    return r >= 0 && c >= 0 && r < rows_ && c < cols_ && !Occupied(r, c);
  });
}

BoardModel::Outcome BoardModel::Place(const Offsets& piece, int row, int col) {
  const auto [r0, c0] = piece.front();
  for (const auto& [dr, dc] : piece) Set(row + dr - r0, col + dc - c0, true);

  // Both directions are judged on the filled board before anything goes, so a row and a
  // column through the same cell both count.
  std::vector<int> fullRows, fullCols;
  for (int r = 0; r < rows_; ++r) {
    bool full = true;
    for (int c = 0; c < cols_ && full; ++c) full = Occupied(r, c);
    if (full) fullRows.push_back(r);
  }
  for (int c = 0; c < cols_; ++c) {
    bool full = true;
    for (int r = 0; r < rows_ && full; ++r) full = Occupied(r, c);
    if (full) fullCols.push_back(c);
  }
  for (int r : fullRows)
    for (int c = 0; c < cols_; ++c) Set(r, c, false);
  for (int c : fullCols)
    for (int r = 0; r < rows_; ++r) Set(r, c, false);
  return {static_cast<int>(piece.size()), static_cast<int>(fullRows.size() + fullCols.size())};
}

}  // namespace octile::play
