// A whole game on the rules alone: the board, the rack of three, the score and the deals, each
// move the demo chooser's. The balance simulator plays these, with no scene behind them; the
// order of the random draws is the scene's, but the scene draws for its looks as well, so the
// same seed deals other games there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/rules/Board.h"
#include "game/rules/Dealer.h"
#include "game/rules/DemoChooser.h"
#include "game/rules/Dice.h"
#include "game/rules/PieceTable.h"

namespace octile {

class RulesGame {
 public:
  RulesGame(const PieceTable& table, Dice& dice);

  // An empty board, no score and the first deal.
  void Start();
  // One move by the policy; false when the game is over (nothing was played).
  bool Play(DemoChooser::Policy policy);

  bool over() const { return over_; }
  int score() const { return score_; }
  std::uint64_t moves() const { return moves_; }
  std::uint64_t deals() const { return deals_; }
  std::uint64_t boundHits() const { return boundHits_; }
  const Board& board() const { return board_; }

 private:
  void Deal();
  // Over when no piece left in the rack fits.
  void CheckOver();
  DemoChooser::Rack AsSeen() const;

  Dealer dealer_;
  Dice& dice_;
  Board board_;
  std::array<std::optional<Piece>, GameDefine::rackSlots> rack_{};
  int score_ = 0;
  std::uint64_t moves_ = 0;
  std::uint64_t deals_ = 0;
  std::uint64_t boundHits_ = 0;
  bool over_ = false;
};

}  // namespace octile
