// Lives in a coroutine frame and sets its flag when the frame is freed: shows that a stopped
// routine's frame really went.
#pragma once

namespace test {

struct FreedFlag {
  bool* freed;
  ~FreedFlag() { *freed = true; }
};

}  // namespace test
