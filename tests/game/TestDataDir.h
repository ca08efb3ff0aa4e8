// A fresh, empty data folder for one test's App (its preference store), removed afterwards.
#pragma once

#include <filesystem>

namespace octile {

class TestDataDir {
 public:
  TestDataDir();
  ~TestDataDir();
  TestDataDir(const TestDataDir&) = delete;
  TestDataDir& operator=(const TestDataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace octile
