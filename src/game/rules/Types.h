// The piece kinds. Their names are also the words of the saved rack.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace octile {

enum class Types : std::int32_t {
  O0 = 0,
  O1,
  O2,
  I0,
  I1,
  I2,
  I3,
  L0,
  L1,
  T0,
  T1,
  LB0,
  Z0,
  U0,
  Plus,
  W,
  New1,
  New2,
  New3,
  New4,
  New5,
  New6,
  New7,
  New8,
  New9,
  New10,
};

inline constexpr int kTypesCount = 26;

// The value name, letter for letter ("I1", "Plus", "New10").
std::string_view TypeName(Types type);
// The kind of a value name (exact, case-sensitive); none for any other text.
std::optional<Types> TypeFromName(std::string_view name);

}  // namespace octile
