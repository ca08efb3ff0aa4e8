#include "game/sim/ScratchFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace octile {

namespace {
// Memory-backed where the system has one: the store flushes every write to disk, which costs a
// long run more than the game itself.
std::filesystem::path Parent() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  if (std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK | X_OK) == 0) return shm;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path() : tmp;
}
}  // namespace

ScratchFolder::ScratchFolder() {
  const std::filesystem::path parent = Parent();
  if (parent.empty()) return;
  std::string pattern = (parent / "octile-run-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace octile
