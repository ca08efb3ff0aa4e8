/*
 * Plays a game move by move: the chooser names a slot and a target, the piece is placed and its
 * points added, and then either a new rack is dealt or the remaining pieces are checked for a fit.
 * Start has to come before the first Play, since the constructor deals nothing.
 */
#include "game/rules/RulesGame.h"

#include <algorithm>
#include <limits>

namespace octile {

RulesGame::RulesGame(const PieceTable& table, Dice& dice) : dealer_(table), dice_(dice) {}

void RulesGame::Start() {
  board_ = Board();
  score_ = 0;
  moves_ = deals_ = boundHits_ = 0;
  over_ = false;
  Deal();
}

bool RulesGame::Play(DemoChooser::Policy policy) {
  if (over_) return false;
  const std::optional<DemoChooser::Move> move = DemoChooser::Choose(policy, board_, AsSeen());
  // Slot 0 only gives the reference something to bind to when there is no move; the test below
  // returns before it is used.
  std::optional<Piece>& slot = rack_[static_cast<std::size_t>(move ? move->slot : 0)];
  // A game not over always has a piece that fits, and the chooser takes one.
  if (!move || !slot || !board_.Fits(*slot, move->target.row, move->target.col)) {
    over_ = true;
    return false;
  }
  const Board::Placement placed = board_.Place(*slot, move->target.row, move->target.col);
  // Emptied before the rack is tested, so that playing the last piece brings the next deal.
  slot.reset();
  ++moves_;
  // Saturates as the shown score does.
  score_ = score_ > std::numeric_limits<int>::max() - placed.points ? std::numeric_limits<int>::max()
                                                                    : score_ + placed.points;
  if (std::none_of(rack_.begin(), rack_.end(), [](const std::optional<Piece>& p) { return p.has_value(); })) Deal();
  else CheckOver();
  return true;
}

void RulesGame::Deal() {
  // The draw sees the board and score with the last move already counted.
  const Dealer::Deal deal = dealer_.Draw(board_, score_, dice_);
  for (std::size_t k = 0; k < rack_.size(); ++k) rack_[k] = deal.slots[k].piece;
  ++deals_;
  if (deal.boundHit) ++boundHits_;
  CheckOver();
}

void RulesGame::CheckOver() {
  // An empty slot counts as a piece that does not fit, so a single fitting piece keeps the game
  // going.
  over_ = std::none_of(rack_.begin(), rack_.end(),
                       [this](const std::optional<Piece>& p) { return p && board_.FitsAnywhere(*p); });
}

DemoChooser::Rack RulesGame::AsSeen() const {
  using Look = DemoChooser::Slot::Look;
  DemoChooser::Rack seen;
  for (std::size_t k = 0; k < rack_.size(); ++k) {
    // A played slot stays at the default the chooser's rack starts with.
    if (!rack_[k]) continue;
    seen[k].piece = *rack_[k];
    seen[k].look = board_.FitsAnywhere(*rack_[k]) ? Look::Shown : Look::Dimmed;
  }
  return seen;
}

}  // namespace octile
