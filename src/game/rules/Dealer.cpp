#include "game/rules/Dealer.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace octile {

Dealer::Deal Dealer::Draw(const Board& board, int score, Dice& dice) const {
  const int value = score / PieceTable::kScorePerValue;
  for (int redraws = 0; redraws < kRedrawBound; ++redraws) {
    const Deal deal = DrawOrdinary(value, dice);
    if (Acceptable(board, deal)) return deal;
  }
  return DrawLast(board, value, dice);
}

bool Dealer::Acceptable(const Board& board, const Deal& deal) {
  const auto fits = [&board](const Dealt& d) { return board.FitsAnywhere(d.piece); };
  const auto isO2 = [](const Dealt& d) { return d.kind == Types::O2; };
  return std::any_of(deal.slots.begin(), deal.slots.end(), fits) &&
         std::count_if(deal.slots.begin(), deal.slots.end(), isO2) <= 2;
}

Dealer::Deal Dealer::DrawOrdinary(int value, Dice& dice) const {
  Deal deal;
  for (Dealt& d : deal.slots) d.kind = table_.DrawKind(value, dice);
  for (Dealt& d : deal.slots) d.color = DrawColor(dice);
  for (Dealt& d : deal.slots) {
    d.turns = DrawTurns(dice);
    d.piece = Shape(d.kind, d.turns);
  }
  return deal;
}

Dealer::Deal Dealer::DrawLast(const Board& board, int value, Dice& dice) const {
  Deal deal;
  deal.boundHit = true;
  for (Dealt& d : deal.slots) d.turns = DrawTurns(dice);
  const LevelData& band = table_.BandFor(value);
  auto& [first, second, third] = deal.slots;
  first.kind = DrawKindThatFits(board, band, first.turns, std::nullopt, dice);
  second.kind = DrawKindThatFits(board, band, second.turns, std::nullopt, dice);
  const bool twoO2 = first.kind == Types::O2 && second.kind == Types::O2;
  third.kind = DrawKindThatFits(board, band, third.turns, twoO2 ? std::optional(Types::O2) : std::nullopt, dice);
  for (Dealt& d : deal.slots) {
    d.color = DrawColor(dice);
    d.piece = Shape(d.kind, d.turns);
  }
  return deal;
}

Types Dealer::DrawKindThatFits(const Board& board, const LevelData& band, int turns, std::optional<Types> excluded,
                               Dice& dice) const {
  struct Candidate {
    Types kind;
    int weight;
    bool fits;
  };
  std::array<Candidate, kTypesCount> all{};
  std::size_t count = 0;
  bool anyFits = false;
  const std::vector<Types>& kinds = table_.kinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (kinds[k] == excluded) continue;
    const int weight = k < band.weight.size() ? band.weight[k] : 0;
    DrawColor(dice);
    const bool fits = board.FitsAnywhere(Shape(kinds[k], turns));
    all[count++] = {kinds[k], weight, fits};
    anyFits = anyFits || fits;
  }
  // The pool: those that fit (all of them when none does); the band's weights if it weighs any
  // of the pool, else every one of them evenly.
  const auto inPool = [anyFits](const Candidate& c) { return c.fits || !anyFits; };
  bool weighted = false;
  for (std::size_t k = 0; k < count; ++k) weighted = weighted || (inPool(all[k]) && all[k].weight > 0);
  const auto share = [&](const Candidate& c) { return !inPool(c) ? 0 : weighted ? std::max(c.weight, 0) : 1; };
  int total = 0;
  for (std::size_t k = 0; k < count; ++k) total += share(all[k]);
  assert(total > 0 && "the piece table holds no kind to draw");
  // Every kind gets exactly its share here (not the band draw's running total).
  int r = dice.Range(0, total);
  std::size_t j = 0;
  while (share(all[j]) == 0 || r >= share(all[j])) r -= share(all[j++]);
  return all[j].kind;
}

Piece Dealer::Shape(Types kind, int turns) const {
  return table_.ShapeOf(kind).Turned(PieceTable::IsNeverTurned(kind) ? 0 : turns);
}

}  // namespace octile
