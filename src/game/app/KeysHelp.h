// The game's keys as `--help` lists them after the options (the README's Keys say the same).
#pragma once

#include <string_view>

namespace octile {

inline constexpr std::string_view kKeysHelp =
    "Keys:\n"
    "  1, 2, 3               pick up that rack piece onto the board (again: put it back)\n"
    "  arrow keys            move the picked-up piece a cell, with its landing ghost\n"
    "  Enter, Space          drop it (where it does not fit it flies home)\n"
    "  Escape                the back key: pause, resume, try again, quit from home\n"
    "  F11                   full screen on and off\n"
    "  F3                    the debug overlays; with them, F2 the level select, F4 grey\n";

}  // namespace octile
