// The block-sheet authoring tool: one block picture in, a row of brightened, plain and
// increasingly grey copies out (BlockAlias.png). Pure pieces here so they can be tested.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Image.h"
#include "common/Rgba.h"

namespace tools {

inline constexpr int kAliasTileSize = 116;
inline constexpr int kAliasMaxPreload = 64;
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 2;

// The colour of a source pixel in tile `tile` of a sheet with `preload` grey steps: tile 0
// brightened by 0.12, tile 1 unchanged, tile i >= 2 moved towards its luminance by
// i / preload. Not clamped; storing clamps.
Rgba AliasBlockPixel(const Rgba& source, int tile, int preload);

// The whole sheet: (preload + 1) * 116 by 116 pixels, the top-left width x height pixels of
// `source` copied into every tile at a stride of `width`; what falls outside is dropped.
Image BuildAliasBlock(const Image& source, int preload, int width, int height);

struct AliasBlockOptions {
  std::string input;
  int preload = 0;
  int width = 0;
  int height = 0;
  std::string dataDir;
};

std::string AliasBlockUsage();

// Reads "--input FILE --preload N --width W --height H --data-dir DIR" (all required).
std::optional<AliasBlockOptions> ParseAliasBlockArgs(const std::vector<std::string>& args, std::string& error);

// Reads the input picture and writes DIR/BlockAlias.png, replacing an existing file.
// Returns kExitOk, or kExitFailure with the reason in `error`.
int RunCreateAliasBlock(const AliasBlockOptions& options, std::string& error);

}  // namespace tools
