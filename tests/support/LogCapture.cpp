#include "support/LogCapture.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace test {

void LogCapture::OnTestStart(const ::testing::TestInfo&) {
  {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }
  // A test that listens in itself takes the listener over for its own run.
  engine::Log::SetListener([this](std::string_view line) { Keep(line); });
}

void LogCapture::OnTestEnd(const ::testing::TestInfo& info) {
  engine::Log::SetListener({});
  std::lock_guard lock(mutex_);
  if (!info.result()->Failed() || lines_.empty()) return;
  std::fprintf(stderr, "The debug log of %s.%s:\n", info.test_suite_name(), info.name());
  for (const std::string& line : lines_) std::fprintf(stderr, "  %s\n", line.c_str());
}

void LogCapture::Keep(std::string_view line) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(line);
}

}  // namespace test
