// A fresh folder (in /dev/shm where there is one, else the system's temporary folder), removed
// with its contents at the end: the preference store of a run that must not touch the player's
// own (best score, saved game).
#pragma once

#include <filesystem>

namespace octile {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace octile
