// The rack's deal: three kinds drawn by the score's band, each with a colour and a number of
// quarter turns, drawn again until one of them fits the board and not all three are O2; past
// kRedrawBound rejected deals the last one draws every kind among those that fit.
#pragma once

#include <array>
#include <optional>

#include "game/rules/Board.h"
#include "game/rules/Dice.h"
#include "game/rules/Piece.h"
#include "game/rules/PieceTable.h"
#include "game/rules/Types.h"
#include "game/settings/GameDefine.h"

namespace octile {

class Dealer {
 public:
  // Rejected deals before every kind is drawn among those that fit the board.
  static constexpr int kRedrawBound = 20;

  struct Dealt {
    Types kind = Types::O0;
    int color = 0;
    int turns = 0;  // as drawn; a kind that is never turned keeps its shape
    Piece piece;    // the shape as dealt
  };
  struct Deal {
    std::array<Dealt, GameDefine::rackSlots> slots{};
    bool boundHit = false;  // the last deal was reached
  };

  explicit Dealer(const PieceTable& table) : table_(table) {}

  // A deal for `board` at game score `score`. The draws come in the order the game has always
  // made them, so a seed deals the same pieces.
  Deal Draw(const Board& board, int score, Dice& dice) const;
  // True when some slot's piece fits and fewer than three are O2.
  static bool Acceptable(const Board& board, const Deal& deal);

 private:
  // Kinds by the band, then colours, then turns.
  Deal DrawOrdinary(int value, Dice& dice) const;
  // Turns first, then kinds among those that fit as they will be turned (never a third O2),
  // then colours.
  Deal DrawLast(const Board& board, int value, Dice& dice) const;
  // One kind of the table that fits the board when dealt `turns` quarter turns, weighted by the
  // band (evenly when the band weighs none of those that fit); any kind when none fits.
  // `excluded` is never drawn. Each kind tried takes a colour draw, as a piece made to be
  // tried always has.
  Types DrawKindThatFits(const Board& board, const LevelData& band, int turns, std::optional<Types> excluded,
                         Dice& dice) const;
  Piece Shape(Types kind, int turns) const;
  static int DrawColor(Dice& dice) { return dice.Range(0, GameDefine::colorCount); }
  static int DrawTurns(Dice& dice) { return dice.Range(0, GameDefine::turnsPerRound); }

  const PieceTable& table_;
};

}  // namespace octile
