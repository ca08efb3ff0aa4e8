// The rack of three slots: deals three pieces when all are used, keeps the dimming of pieces
// that fit nowhere up to date, ends the game when none fits and shows the last-spot hint.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/rules/Dealer.h"
#include "game/rules/Types.h"
#include "game/settings/GameDefine.h"

namespace octile {

class CubeUnit;
class NextViewer;

class NextViewerControl : public engine::ComponentT<NextViewerControl> {
 public:
  static constexpr int kSlots = GameDefine::rackSlots;
  static constexpr int kRedrawBound = Dealer::kRedrawBound;

  // Scene data: the slots in rack order.
  std::array<NextViewer*, kSlots> listView{};
  // Cells made for each slot while a deal is laid out.
  std::vector<CubeUnit*> listUnit0;
  std::vector<CubeUnit*> listUnit1;
  std::vector<CubeUnit*> listUnit2;
  // Deals accepted since the scene started, and those of them that reached the redraw bound
  // (the balance simulator reports both).
  std::uint64_t dealCount = 0;
  std::uint64_t redrawBoundHits = 0;

  // Empties the slots' lists, with room for `largestPiece` cells in each (and in each slot).
  void Preload(std::size_t largestPiece);
  // Deals three pieces by the rules' draw (one fits, not all three are O2) into the slots.
  void GetNewPattems();
  // After a placement: deal if the rack is empty, else test for game over; then re-mark.
  void CheckUpdateNewPattem();
  // Shows the one spot left when only one undimmed piece remains and it fits just once.
  void CheckHelp();
  void CheckGameOver();
  void SetAllBlock();
  void SetAllBlockFromList(const std::vector<CubeUnit*>& listBlock);
  void ReSetNewPattems();
  void RotatePattem(const std::vector<CubeUnit*>& listUnitRotate);

 private:
  void UpdatePattems();
  void CheckImpossiblePattem();
  bool IsGameOver() const;
  bool IsEmptyAll() const;
  bool InvalidAllPattem() const;
  std::vector<CubeUnit*>& ListUnit(int slot);

  Types type0 = Types::O0;
  Types type1 = Types::O0;
  Types type2 = Types::O0;
};

}  // namespace octile
