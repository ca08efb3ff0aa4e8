// The JSON library, for every file of ours that uses it. At -O3, GCC 12 sees the library's
// std::map use inlined into our code and warns of array bounds that the library never crosses
// (dozens of warnings in a release build); the warning is off for the library's code only, and
// stays on, with -Werror, for ours.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#include <nlohmann/json.hpp>
#pragma GCC diagnostic pop
