// The debug log: plain lines on stderr, echoed to stdout with --log; tests can listen in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  static void Line(std::string_view text);
  static void SetEchoToStdout(bool echo);
  // Off: lines reach only the echo and the listener (runs whose standard error is their own).
  static void SetToStderr(bool on);
  // Receives every line as well (tests); pass an empty function to stop.
  static void SetListener(std::function<void(std::string_view)> listener);
};

}  // namespace engine
