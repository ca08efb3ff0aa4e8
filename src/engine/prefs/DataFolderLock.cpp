/*
 * Holds a folder by opening a lock file in it and asking flock for exclusive use without waiting;
 * the open descriptor is the lock, so closing it in the destructor gives the folder up.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder,
                                               std::unique_ptr<DataFolderLock>& lock, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may change errno, so the reason is kept first. EWOULDBLOCK alone means another holder.
    const int why = errno;
    close(fd);
    if (why == EWOULDBLOCK) return Result::InUse;
    error = "cannot lock " + file.string() + ": " + std::strerror(why);
    return Result::Failed;
  }
  lock.reset(new DataFolderLock(fd));
  return Result::Locked;
}

DataFolderLock::~DataFolderLock() { close(fd_); }

}  // namespace engine
