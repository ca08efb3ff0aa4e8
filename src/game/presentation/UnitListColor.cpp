#include "game/presentation/UnitListColor.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Json.h"

#include "engine/base/Quote.h"

namespace octile {

namespace {

engine::Color ParseHex(const std::string& name, const std::string& hex) {
  const bool ok = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                  hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!ok)
    throw std::invalid_argument("theme colour " + engine::Quote(name, '"') +
                                " is not #rrggbb or #rrggbbaa: " + engine::Quote(hex, '"'));
  // Offsets step over the '#': "#ff8000" gives 255, 128 and 0 from positions 1, 3 and 5. Seven
  // characters carry no alpha pair, so alpha becomes 255, fully opaque.
  auto byte = [&](std::size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16); };
  return engine::Color::FromBytes(byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 255);
}

}  // namespace

void from_json(const nlohmann::json& j, UnitListColor& theme) {
  const std::array<std::pair<const char*, engine::Color*>, 15> fields = {{
      {"left0", &theme.left0},
      {"left1", &theme.left1},
      {"left23", &theme.left23},
      {"left67", &theme.left67},
      {"lineSide", &theme.lineSide},
      {"lineCenter", &theme.lineCenter},
      {"player", &theme.player},
      {"playerCenter", &theme.playerCenter},
      {"star", &theme.star},
      {"left", &theme.left},
      {"front", &theme.front},
      {"top", &theme.top},
      {"center0", &theme.center0},
      {"center23", &theme.center23},
      {"bottom", &theme.bottom},
  }};
  for (const auto& [name, colour] : fields) {
    // Also the exit when j is not an object, since contains() is then false. Fields are written
    // one by one, so a throw leaves the earlier ones changed.
    if (!j.contains(name)) throw std::invalid_argument(std::string("theme colour \"") + name + "\" is missing");
    const nlohmann::json& value = j.at(name);
    if (!value.is_string()) throw std::invalid_argument(std::string("theme colour \"") + name + "\" is not a string");
    *colour = ParseHex(name, value.get<std::string>());
  }
}

}  // namespace octile
