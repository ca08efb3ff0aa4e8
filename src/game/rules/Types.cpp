/*
 * Translates kinds to names and back through one list, in which a kind's numeric value is its
 * index, so the list must follow the order of the enumerators.
 */
#include "game/rules/Types.h"

#include <array>

namespace octile {

namespace {
constexpr std::array<std::string_view, kTypesCount> kNames = {
    "O0", "O1",   "O2", "I0",   "I1",   "I2",   "I3",   "L0",   "L1",   "T0",   "T1",   "LB0",  "Z0",
    "U0", "Plus", "W",  "New1", "New2", "New3", "New4", "New5", "New6", "New7", "New8", "New9", "New10"};
}  // namespace

// A value outside the list makes at() throw std::out_of_range.
std::string_view TypeName(Types type) { return kNames.at(static_cast<std::size_t>(type)); }

// Compares exactly, so "I1" gives the kind with value 4 and "i1" gives none.
std::optional<Types> TypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Types>(i);
  return std::nullopt;
}

}  // namespace octile
