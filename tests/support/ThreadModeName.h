// Case names for suites that run in both thread modes.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/ThreadMode.h"

namespace test {

inline constexpr auto ThreadModeName = [](const testing::TestParamInfo<engine::ThreadMode>& info) {
  return info.param == engine::ThreadMode::Workers ? "Workers" : "MainThread";
};

inline const auto kBothThreadModes = testing::Values(engine::ThreadMode::Workers, engine::ThreadMode::MainThread);

}  // namespace test
