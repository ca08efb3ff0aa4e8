// The test runner: gtest's, with the debug log held per test.
#include <gtest/gtest.h>

#include "support/LogCapture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // gtest owns the listener once appended.
  ::testing::UnitTest::GetInstance()->listeners().Append(new test::LogCapture);
  return RUN_ALL_TESTS();
}
