// Sheet arithmetic, argument checks and the file run of the block-sheet authoring tool.
#include "common/AliasBlock.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace tools {
namespace {

// Turns checked command-line flags into a sheet of tiles cut from one picture. ParseAliasBlockArgs
// fills the options and rejects bad ones, RunCreateAliasBlock loads the picture, checks its size
// and saves the result, and BuildAliasBlock sends each copied pixel through AliasBlockPixel. The
// pixel and sheet functions do no range checks of their own, so callers must have made them.
constexpr float kBrighten = 0.12f;

// The whole text must be the number: "12px", an empty text and a value too big for int all fail. A
// minus sign parses, and the range checks turn it away later.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// With a preload of 4, tile 2 moves halfway to grey (2 / 4) and tile 4 all the way. With a preload
// of 1 there are only tiles 0 and 1, so nothing turns grey.
Rgba AliasBlockPixel(const Rgba& c, int tile, int preload) {
  if (tile == 0) return {c.r + kBrighten, c.g + kBrighten, c.b + kBrighten, c.a};
  if (tile == 1) return c;
  const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
  const float t = static_cast<float>(tile) / static_cast<float>(preload);
  return {c.r + (luminance - c.r) * t, c.g + (luminance - c.g) * t, c.b + (luminance - c.b) * t, c.a};
}

// The stride is `width` but the sheet is sized in 116-pixel tiles. A preload of 4 gives 580
// pixels: at width 100 the last 80 columns keep the default fill, at width 120 the fifth tile is
// cut after 100 columns.
Image BuildAliasBlock(const Image& source, int preload, int width, int height) {
  Image sheet((preload + 1) * kAliasTileSize, kAliasTileSize);
  for (int tile = 0; tile <= preload; ++tile) {
    for (int x = 0; x < width; ++x) {
      const int sheetX = x + tile * width;
      if (sheetX >= sheet.Width()) break;
      for (int y = 0; y < height && y < sheet.Height(); ++y) {
        sheet.At(sheetX, y) = AliasBlockPixel(source.At(x, y), tile, preload);
      }
    }
  }
  return sheet;
}

std::string AliasBlockUsage() {
  return "usage: CreateAliasBlock --input FILE --preload N --width W --height H --data-dir DIR\n"
         "  N: grey steps, 1.." +
         std::to_string(kAliasMaxPreload) +
         " (the sheet has N + 1 tiles of 116 px)\n"
         "  W, H: the part of the input copied into each tile (W is also the tile stride)\n"
         "  writes DIR/BlockAlias.png\n";
}

std::optional<AliasBlockOptions> ParseAliasBlockArgs(const std::vector<std::string>& args, std::string& error) {
  AliasBlockOptions options;
  struct Flag {
    const char* name;
    std::string* text;
    int* number;
    bool seen;
  };
  // Each row sets just one of `text` and `number`, pointing into `options`, so a parsed value
  // lands there directly.
  Flag flags[] = {{"--input", &options.input, nullptr, false},
                  {"--preload", nullptr, &options.preload, false},
                  {"--width", nullptr, &options.width, false},
                  {"--height", nullptr, &options.height, false},
                  {"--data-dir", &options.dataDir, nullptr, false}};
  // Arguments are read in pairs. A repeated flag overwrites the earlier value.
  for (size_t i = 0; i < args.size(); i += 2) {
    Flag* flag = nullptr;
    for (Flag& candidate : flags) {
      if (args[i] == candidate.name) flag = &candidate;
    }
    if (!flag) {
      error = "unknown argument " + args[i];
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "missing value after " + args[i];
      return std::nullopt;
    }
    const std::string& value = args[i + 1];
    if (flag->text) {
      *flag->text = value;
    } else if (!ParseInt(value, *flag->number)) {
      error = args[i] + " needs a whole number, got '" + value + "'";
      return std::nullopt;
    }
    flag->seen = true;
  }
  for (const Flag& flag : flags) {
    if (!flag.seen) {
      error = std::string("missing ") + flag.name;
      return std::nullopt;
    }
  }
  if (options.input.empty() || options.dataDir.empty()) {
    error = "--input and --data-dir must not be empty";
    return std::nullopt;
  }
  if (options.preload < 1 || options.preload > kAliasMaxPreload) {
    error = "--preload must be between 1 and " + std::to_string(kAliasMaxPreload);
    return std::nullopt;
  }
  if (options.width < 1 || options.height < 1) {
    error = "--width and --height must be at least 1";
    return std::nullopt;
  }
  return options;
}

int RunCreateAliasBlock(const AliasBlockOptions& options, std::string& error) {
  Image source;
  if (!source.Load(options.input, error)) return kExitFailure;
  // BuildAliasBlock reads the source without bounds checks, so the copied area must lie inside the
  // picture.
  if (options.width > source.Width() || options.height > source.Height()) {
    error = "'" + options.input + "' is " + std::to_string(source.Width()) + "x" + std::to_string(source.Height()) +
            ", smaller than --width " + std::to_string(options.width) + " --height " + std::to_string(options.height);
    return kExitFailure;
  }
  // With an error code the failure comes back as a message instead of an exception; a directory
  // that already exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    error = "cannot create '" + options.dataDir + "': " + ec.message();
    return kExitFailure;
  }
  const Image sheet = BuildAliasBlock(source, options.preload, options.width, options.height);
  const std::string path = (std::filesystem::path(options.dataDir) / "BlockAlias.png").string();
  return sheet.SavePng(path, error) ? kExitOk : kExitFailure;
}

}  // namespace tools
