// Each test's debug log is held and shown only when that test fails, after its failure messages,
// so a passing run prints none of it and a failing one says what the game logged.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class LogCapture final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& info) override;
  void OnTestEnd(const ::testing::TestInfo& info) override;

 private:
  void Keep(std::string_view line);

  std::mutex mutex_;  // lines come from the preference writer's thread too
  std::vector<std::string> lines_;
};

}  // namespace test
