/*
 * Names a folder from the process id and a process-wide counter, so parallel test runs and several
 * instances in one test each get their own.
 */
#include "game/TestDataDir.h"

#include <atomic>
#include <string>

#include <unistd.h>

namespace octile {

TestDataDir::TestDataDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("octile-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TestDataDir::~TestDataDir() {
  // With an error code the removal does not throw out of the destructor on a filesystem error.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace octile
