// Input quoted in a message: whatever a user or a file gave, cut to a short prefix so that a
// huge field or token never floods the log or standard error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Bytes a quote shows at most, between its marks.
inline constexpr std::size_t kQuotedPrefix = 40;

// `text` between two `mark`s, control bytes written \xNN; when that is longer than
// kQuotedPrefix bytes, its prefix (never a split UTF-8 character) then "... (N bytes)", N the
// input's size.
std::string Quote(std::string_view text, char mark = '\'');

}  // namespace engine
