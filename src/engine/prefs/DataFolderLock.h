// One process owns a data folder at a time: an advisory lock (flock) on a file in it, held for
// the lock's life and dropped by the system if the process dies.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "octile.lock";

  enum class Result { Locked, InUse, Failed };
  // Locked: `lock` holds the folder. InUse: another holder has it. Failed: the lock file cannot
  // be made (for example a read-only folder); `error` says why.
  static Result Acquire(const std::filesystem::path& folder, std::unique_ptr<DataFolderLock>& lock, std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
