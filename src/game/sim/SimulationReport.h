// What the balance simulator prints: a table of the games' scores, moves and lengths, and how
// often a deal reached the rack's redraw bound.
#pragma once

#include <string>

#include "game/sim/BalanceSimulator.h"

namespace octile {

class SimulationReport {
 public:
  static std::string Table(const BalanceSimulator::Result& result);
};

}  // namespace octile
