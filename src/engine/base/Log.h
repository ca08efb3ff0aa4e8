// The debug log: plain lines for whoever asks for them (stdout with --log; tests listen in), so
// a normal run prints nothing. Errors the user must act on are said on stderr as well.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  static void Line(std::string_view text);
  // A line of the log that is also said on stderr: something the user asked for failed.
  static void Error(std::string_view text);
  static void SetEchoToStdout(bool echo);
  // Receives every line as well (tests); pass an empty function to stop.
  static void SetListener(std::function<void(std::string_view)> listener);
};

}  // namespace engine
