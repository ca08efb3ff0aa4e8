// Component-wise float comparison of vectors, for transform and matrix tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace test {

inline ::testing::AssertionResult VectorNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-5f) {
  if (engine::Vector3::Distance(actual, expected) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace test
