#include "game/sim/ScratchFolder.h"

#include <stdlib.h>

#include <string>

namespace octile {

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (tmp / "octile-run-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace octile
