/*
 * Turns the snapshot's JSON into the rules' objects; at() throws on a missing key or a short
 * array, so a malformed snapshot stops the caller rather than giving a partial board.
 */
#include "game/play/SnapshotRules.h"

namespace octile::play {

Board SnapshotRules::BoardOf(const nlohmann::json& board) {
  Board model(board.at("rows").get<int>(), board.at("cols").get<int>());
  const nlohmann::json& cells = board.at("cells");
  for (int r = 0; r < model.rows(); ++r)
    for (int c = 0; c < model.cols(); ++c) model.Set(r, c, cells.at(r).at(c).get<int>() >= 0);
  return model;
}

Piece SnapshotRules::PieceOf(const nlohmann::json& slot) {
  Piece piece;
  for (const nlohmann::json& cell : slot.at("offsets")) piece.Add({cell.at(0).get<int>(), cell.at(1).get<int>()});
  return piece;
}

}  // namespace octile::play
